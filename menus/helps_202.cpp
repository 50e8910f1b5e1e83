/*
 * Wires the help screens' mode pages as the timeline reaches each of the listed frames. Each page
 * setup takes a range of game numbers. For every number in the range, it hooks the play button to
 * start that mode, fills the best-score field from the stored best, and makes the result button
 * call the root's showRes. Frames 27, 34 and 40 also set the colour-blind switch from the main
 * store's `colorblind`, and frames 34 and 40 wire the start button to the root's finalStart. A
 * switch press flips the stored value and writes the store out.
 */
#include "menus/helps_202.h"

#include "shared/widgets/HostLink.h"
#include "runtime/display/TextField.h"

namespace lark {

RT_SYMBOL(helps_202);

helps_202::helps_202() {
    addFrameScript(25, [this] { frame25(); });
    addFrameScript(26, [this] { frame26(); });
    addFrameScript(27, [this] { frame27(); });
    addFrameScript(34, [this] { frame34(); });
    addFrameScript(40, [this] { frame40(); });
    addFrameScript(55, [this] { frame55(); });
    addFrameScript(65, [this] { frame65(); });
    addFrameScript(70, [this] { frame70(); });
    addFrameScript(94, [this] { frame94(); });
    addFrameScript(106, [this] { frame106(); });
    addFrameScript(118, [this] { frame118(); });
}

void helps_202::frame25() { initButtons(); }
void helps_202::frame26() { initButtons3(); }
// The start button is not wired on this frame, only the colour switch.
void helps_202::frame27() {
    initButtons4();
    initColorSwitch(false);
}
void helps_202::frame34() { initColorSwitch(true); }
void helps_202::frame40() { initColorSwitch(true); }
void helps_202::frame55() { initButtons5(); }
void helps_202::frame65() { initButtons6(); }
void helps_202::frame70() { initButtonsChamp(); }
void helps_202::frame94() { initButtonsWC(); }
void helps_202::frame106() { initButtonsWD(); }
void helps_202::frame118() { initButtonsPex(); }

// The ranges are 25–27, 28–30, 31–33, 55–57, 65–66, 70–75, 94–95, 106–107 and 118–123, so the
// frame number and the game numbers need not match. Only the champion page uses the prefix "b" and
// leaves out the "YOUR BEST: " label.
void helps_202::initButtons() { wireVariants(25, 27, "btn", true); }
void helps_202::initButtons3() { wireVariants(28, 30, "btn", true); }
void helps_202::initButtons4() { wireVariants(31, 33, "btn", true); }
void helps_202::initButtons5() { wireVariants(55, 57, "btn", true); }
void helps_202::initButtons6() { wireVariants(65, 66, "btn", true); }
void helps_202::initButtonsChamp() { wireVariants(70, 75, "b", false); }
void helps_202::initButtonsWC() { wireVariants(94, 95, "btn", true); }
void helps_202::initButtonsWD() { wireVariants(106, 107, "btn", true); }
void helps_202::initButtonsPex() { wireVariants(118, 123, "btn", true); }

// Visits each number from first to last inclusive, and any missing child is skipped. For example,
// initButtonsChamp looks for b70 to b75, fills best70 to best75 with the bare stored best, and
// wires btnRes70 to btnRes75.
void helps_202::wireVariants(int first, int last, const std::string& playPrefix, bool bestLabel) {
    for (int n = first; n <= last; ++n) {
        std::string num = std::to_string(n);
        if (auto play = getChildByName(playPrefix + num)) {
            play->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &helps_202::initMode);
            // The button is also given its game number n through makeButton.
            HostLink::makeButton(*play, n);
        }
        if (auto best = child<rt::TextField>("best" + num))
            best->setText((bestLabel ? "YOUR BEST: " : "") + HostLink::storedBest(*this, n));
        if (auto res = getChildByName("btnRes" + num)) {
            HostLink::pressCallsRoot(*res, "showRes");
            HostLink::makeButton(*res, n);
        }
    }
}

void helps_202::initMode(rt::MouseEvent& e) {
    auto pressed = std::dynamic_pointer_cast<rt::DisplayObject>(e.target);
    auto root = HostLink::root(*this);
    // Does nothing when the press target is not a display object or when the clip has no root.
    if (!pressed || !root) return;
    // `gameMode` is set from the pressed button's `num` before finalStart receives that button.
    root->set("gameMode", rt::Value(pressed->get("num").toNumber()));
    root->call("finalStart", {rt::Value(pressed)});
}

void helps_202::initColorSwitch(bool withStart) {
    if (withStart) {
        if (auto start = getChildByName("btnStart")) HostLink::pressCallsRoot(*start, "finalStart");
    }
    auto sw = child<rt::MovieClip>("btnColor");
    if (!sw) return;
    // Any stored value other than 1 or 2, such as a missing key, leaves the switch on its current
    // frame, and setColor then stores nothing.
    rt::Value stored = HostLink::mainStore(*this).get("colorblind");
    if (stored.looseEquals(rt::Value(2))) sw->gotoAndStop(rt::Value(2));
    else if (stored.looseEquals(rt::Value(1))) sw->gotoAndStop(rt::Value(1));
    sw->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &helps_202::setColor);
    sw->setMouseChildren(false);
}

void helps_202::setColor(rt::MouseEvent&) {
    rt::Value store = HostLink::mainStore(*this);
    auto sw = child<rt::MovieClip>("btnColor");
    rt::Value stored = store.get("colorblind");
    // Swaps 2 and 1 while keeping the switch's frame equal to the stored value.
    if (stored.looseEquals(rt::Value(2))) {
        store.set("colorblind", rt::Value(1));
        if (sw) sw->gotoAndStop(rt::Value(1));
    } else if (stored.looseEquals(rt::Value(1))) {
        store.set("colorblind", rt::Value(2));
        if (sw) sw->gotoAndStop(rt::Value(2));
    }
    // Written out at once, so the choice survives a program that stops before the next write.
    if (auto root = HostLink::root(*this)) root->get("sopic").call("flush", {});
}

}  // namespace lark

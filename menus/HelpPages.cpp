/*
 * Sets up the help clip's pages that have a script. Each mode-chooser page arms one play button,
 * one best line and one leaderboard button per variant. A variant's press stores its game number
 * as the root's `gameMode` and asks the root to start. THE HEARTS, 4 DOTS and COLONIES add the
 * colour-blind switch, which shows the stored choice, toggles it between its two frames and writes
 * the store at once.
 */
#include "menus/HelpPages.h"

#include "menus/RootStore.h"
#include "shared/widgets/HostLink.h"
#include "runtime/display/TextField.h"

namespace lark {

RT_SYMBOL_AS(HelpPages, "helps_202");

namespace {

// One chooser page and the consecutive range of game numbers its buttons use.
struct ModeChooser {
    int page;
    int first, last;         // the variants' game numbers
    const char* playPrefix;  // the play buttons' names before the number
    bool bestLabel;          // "YOUR BEST: " before the best
};

// Nine chooser pages. THE HEARTS uses page 27 for games 31 to 33. WS CHAMPION names its play
// buttons `b70` .. `b75` and shows its best lines without the label.
constexpr ModeChooser kModeChoosers[] = {
    {HelpPages::kSynonyms, 25, 27, "btn", true},      {HelpPages::kAntonyms, 28, 30, "btn", true},
    {HelpPages::kHearts, 31, 33, "btn", true},        {HelpPages::kWordChess, 55, 57, "btn", true},
    {HelpPages::kHiddenWord, 65, 66, "btn", true},    {HelpPages::kChampion, 70, 75, "b", false},
    {HelpPages::kWordsAndCards, 94, 95, "btn", true}, {HelpPages::kFlickRacer, 106, 107, "btn", true},
    {HelpPages::kMemoryGame, 118, 123, "btn", true},
};

}  // namespace

HelpPages::HelpPages() {
    for (const ModeChooser& c : kModeChoosers)
        addFrameScript(c.page, [this, c] {
            setUpModeChooser(c.first, c.last, c.playPrefix, c.bestLabel);
            // THE HEARTS page has both a chooser and the switch. Its chooser starts the game, so
            // no separate start button is armed.
            if (c.page == kHearts) setUpColourSwitch(false);
        });
    addFrameScript(kFourDots, [this] { setUpColourSwitch(true); });
    addFrameScript(kColonies, [this] { setUpColourSwitch(true); });
}

void HelpPages::setUpModeChooser(int first, int last, const std::string& playPrefix, bool bestLabel) {
    for (int n = first; n <= last; ++n) {
        std::string num = std::to_string(n);
        if (auto play = getChildByName(playPrefix + num)) {
            play->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &HelpPages::startVariant);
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

void HelpPages::startVariant(rt::MouseEvent& e) {
    auto pressed = std::dynamic_pointer_cast<rt::DisplayObject>(e.target);
    auto root = HostLink::root(*this);
    if (!pressed || !root) return;
    // The game mode is taken from the pressed button's `num`, set by `makeButton`. It is set
    // before `finalStart` so that the start sees the chosen variant.
    root->set("gameMode", rt::Value(pressed->get("num").toNumber()));
    root->call("finalStart", {rt::Value(pressed)});
}

void HelpPages::setUpColourSwitch(bool withStart) {
    if (withStart) {
        if (auto start = btnStart()) HostLink::pressCallsRoot(*start, "finalStart");
    }
    auto sw = btnColor();
    if (!sw) return;
    rt::Value stored = HostLink::mainStore(*this).get("colorblind");
    // A stored value that is neither 1 nor 2, such as a missing one, leaves the switch on the
    // frame it was placed on.
    if (stored.looseEquals(rt::Value(kColourBlindOff))) sw->gotoAndStop(rt::Value(kColourBlindOff));
    else if (stored.looseEquals(rt::Value(kColourBlindOn))) sw->gotoAndStop(rt::Value(kColourBlindOn));
    sw->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &HelpPages::switchColourBlind);
    sw->setMouseChildren(false);
}

void HelpPages::switchColourBlind(rt::MouseEvent&) {
    rt::Value store = HostLink::mainStore(*this);
    auto sw = btnColor();
    rt::Value stored = store.get("colorblind");
    int next = 0;
    if (stored.looseEquals(rt::Value(kColourBlindOff))) next = kColourBlindOn;
    else if (stored.looseEquals(rt::Value(kColourBlindOn))) next = kColourBlindOff;
    // If the stored value is neither 1 nor 2, `next` stays 0. Nothing is written and the switch
    // does not move, but the flush below still runs.
    if (next) {
        store.set("colorblind", rt::Value(next));
        if (sw) sw->gotoAndStop(rt::Value(next));
    }
    // Written out at once, so the choice survives a program that stops before the next write.
    RootStore::flush(*this, "sopic");
}

}  // namespace lark

/*
 * Runs the word-list language chooser. Frame 1 stops and, when the root has a language store,
 * shows the stored language's flag through initFlag. A press on the flag goes to frame 2, which
 * wires the language buttons, marks the stored language and wires the exit. A chosen language is
 * written to the store and flushed, marked in the list, and the clip returns to frame 1. Both
 * frames reach the store through languageStore.
 */
#include "menus/lang_Symbol2_284.h"

#include <cmath>

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(lang_Symbol2_284);

namespace {

// Builds a button's instance name from its number, so 3 gives "btn3".
std::string button(double n) { return "btn" + rt::numberToString(n); }

}  // namespace

lang_Symbol2_284::lang_Symbol2_284() {
    expose("i", i);
    expose("tot", tot);
    expose("currentLang", currentLang);
    // Both methods take their first argument when one is given and an undefined value otherwise.
    method("initFlag", [this](const rt::Args& a) {
        initFlag(a.empty() ? rt::Value() : a[0]);
        return rt::Value();
    });
    method("initLang", [this](const rt::Args& a) {
        initLang(a.empty() ? rt::Value() : a[0]);
        return rt::Value();
    });
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(2, [this] { frame2(); });
}

rt::Value lang_Symbol2_284::languageStore() const {
    auto root = HostLink::root(*this);
    return root ? root->get("myLang") : rt::Value();
}

void lang_Symbol2_284::frame1() {
    stop();
    rt::Value store = languageStore();
    // With no store there is no flag to set, so the closed page stays as placed.
    if (!store.isNullish()) initFlag(store.get("data").get("currentLang"));
}

void lang_Symbol2_284::frame2() {
    rt::Value stored = languageStore().get("data").get("currentLang");
    tot = kLanguages;
    // A missing stored language gives NaN, so no button is marked as chosen below.
    currentLang = stored.toNumber();
    // The counter is the exposed Value `i`, so other scripts read the last button number reached.
    for (i = rt::Value(1); i.toNumber() <= tot; i = rt::Value(i.toNumber() + 1)) {
        auto b = child<rt::MovieClip>(button(i.toNumber()));
        if (!b) continue;
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &lang_Symbol2_284::chooseLang);
        HostLink::makeButton(*b, i.toNumber());
        b->gotoAndStop(rt::Value(1));
    }
    if (auto b = child<rt::MovieClip>(button(currentLang))) b->gotoAndStop(rt::Value(2));
    initLang(stored);
    if (auto exit = getChildByName("btnExit"))
        exit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &lang_Symbol2_284::exitMe);
}

void lang_Symbol2_284::initFlag(const rt::Value& lang) {
    // Called from the help frame before this clip's frame 1 has run: rest here and arm the flag now.
    stop();
    auto flags = child<rt::MovieClip>("flags");
    if (!flags) return;
    double n = lang.toNumber();
    // NaN fails every comparison, so a missing value, 0, 23 or 2.5 all show flag 1.
    if (!(n >= 1 && n <= kLanguages && n == std::floor(n))) n = 1;
    flags->gotoAndStop(rt::Value(n));
    flags->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &lang_Symbol2_284::setLang);
    flags->buttonMode = true;
    flags->setMouseChildren(false);
}

// Opening the list is only a move to frame 2; frame 2's script does the wiring.
void lang_Symbol2_284::setLang(rt::MouseEvent&) { gotoAndStop(rt::Value(2)); }

void lang_Symbol2_284::chooseLang(rt::MouseEvent& e) {
    if (!e.target) return;
    currentLang = e.target->get("num").toNumber();
    rt::Value store = languageStore();
    store.get("data").set("currentLang", rt::Value(currentLang));
    store.call("flush", {});
    initLang(rt::Value(currentLang));
    // Going back to frame 1 runs its script again, so the flag shows the language just chosen.
    gotoAndStop(rt::Value(1));
}

void lang_Symbol2_284::exitMe(rt::MouseEvent&) { gotoAndStop(rt::Value(1)); }

// Resets all 22 buttons before marking one. A value that names no button leaves none of them
// marked.
void lang_Symbol2_284::initLang(const rt::Value& lang) {
    for (int n = 1; n <= kLanguages; ++n)
        if (auto b = child<rt::MovieClip>(button(n))) b->gotoAndStop(rt::Value(1));
    if (auto b = child<rt::MovieClip>(button(lang.toNumber()))) b->gotoAndStop(rt::Value(2));
}

}  // namespace lark

/*
 * Runs a paged settings overlay through by-name values on the root: frame 1 stops, frame 2 wires
 * the main page, frame 3 wires the settings page from the root's myLang and main stores, and
 * frames 4 to 48 each wire btnClose3. Main-page presses move root clips or call root members, then
 * return to frame 1. Settings presses flip an on/off control or mark a language or end sound, set
 * the value in the matching store and flush it at once. initLang can also be called by name with
 * one argument.
 */
#include "menus/Symbol12_131.h"

#include <array>
#include <memory>

#include "shared/widgets/HostLink.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/SuccessSound.h"
#include "shared/sounds/endSound.h"

namespace lark {

// Registers the class under its own name as a symbol.
RT_SYMBOL(Symbol12_131);

namespace {

// Frames 4 to 48 are the about and notes pages.
constexpr int kLastFrame = 48;

// The root as a Value, undefined when there is none; every later get and call chain starts from
// it.
rt::Value rootOf(const rt::DisplayObject& d) {
    auto r = HostLink::root(d);
    return r ? rt::Value(r) : rt::Value();
}

// Language n's button name: 7 gives btn7.
std::string langButton(double n) { return "btn" + rt::numberToString(n); }

// The on/off controls of the settings page and the main-store keys they stand for.
struct Toggle {
    const char* control;
    const char* key;
};
// Order matches the handlers array in frame3: the k-th control gets the k-th handler.
constexpr std::array<Toggle, 5> kToggles = {{{"btnPoints", "autoSubmit"},
                                             {"btnHow", "setHow"},
                                             {"btnChal", "setChal"},
                                             {"btnScreen", "setScreen"},
                                             {"btnScoring", "scoring"}}};

}  // namespace

Symbol12_131::Symbol12_131() {
    expose("i", i);
    expose("tot", tot);
    expose("currentLang", currentLang);
    // Without an argument the language marked is undefined.
    method("initLang", [this](const rt::Args& a) {
        initLang(a.empty() ? rt::Value() : a[0]);
        return rt::Value();
    });
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(2, [this] { frame2(); });
    addFrameScript(3, [this] { frame3(); });
    // Each page frame wires its own btnClose3.
    for (int f = 4; f <= kLastFrame; ++f) addFrameScript(f, [this] { pageFrame(); });
}

void Symbol12_131::frame1() { stop(); }

void Symbol12_131::frame2() {
    // Wires a button by name, skipping one absent from the frame.
    auto wire = [this](const char* name, void (Symbol12_131::*handler)(rt::MouseEvent&)) {
        if (auto b = getChildByName(name)) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, handler);
    };
    wire("btnClose", &Symbol12_131::closeMe);
    wire("btnClose2", &Symbol12_131::closeMe);
    wire("btnStats", &Symbol12_131::openStats);
    wire("btnNews", &Symbol12_131::openNews);
    wire("btnChal", &Symbol12_131::openChall);
    wire("btnImage", &Symbol12_131::openScreens);
    wire("btnAbout", &Symbol12_131::openAbout);
    // btnRes100 carries num 100 for the root's showRes.
    if (auto res = getChildByName("btnRes" + rt::numberToString(100))) {
        res->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Symbol12_131::showRes);
        HostLink::makeButton(*res, 100);
    }
    wire("btnSettings", &Symbol12_131::settings);
}

void Symbol12_131::frame3() {
    // The language store's data object, read through the root's myLang field.
    rt::Value langStore = rootOf(*this).get("myLang").get("data");
    tot = kLanguages;
    currentLang = langStore.get("currentLang").toNumber();
    // i counts 1 to 22 as an exposed Value; frame 1 of a language button is unmarked.
    for (i = rt::Value(1); i.toNumber() <= tot; i = rt::Value(i.toNumber() + 1)) {
        auto b = child<rt::MovieClip>(langButton(i.toNumber()));
        if (!b) continue;
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Symbol12_131::chooseLang);
        HostLink::makeButton(*b, i.toNumber());
        b->gotoAndStop(rt::Value(1));
    }
    // Frame 2 marks the stored language.
    if (auto b = child<rt::MovieClip>(langButton(currentLang))) b->gotoAndStop(rt::Value(2));
    // Marks the same language again through markLanguage.
    initLang(langStore.get("currentLang"));

    if (auto b = getChildByName("btnClose3"))
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Symbol12_131::closeMe3);

    rt::Value store = HostLink::mainStore(*this);
    // Parallel to kToggles: a new switch needs a row there and a handler here at the same index.
    void (Symbol12_131::*handlers[])(rt::MouseEvent&) = {&Symbol12_131::setPoints, &Symbol12_131::setHow,
                                                         &Symbol12_131::setChal, &Symbol12_131::setScreen,
                                                         &Symbol12_131::setScoring};
    for (std::size_t k = 0; k < kToggles.size(); ++k) {
        auto control = child<rt::MovieClip>(kToggles[k].control);
        if (!control) continue;
        control->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, handlers[k]);
        // A stored 2, loosely equal, shows the control off; otherwise the control keeps its frame.
        if (store.get(kToggles[k].key).looseEquals(rt::Value(2))) control->gotoAndStop(rt::Value(2));
    }

    // Sound buttons s1 to s3 get num 1 to 3 and frame 2, unchosen.
    for (int n = 1; n <= 3; ++n) {
        auto s = child<rt::MovieClip>("s" + std::to_string(n));
        if (!s) continue;
        s->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Symbol12_131::setSound);
        HostLink::makeButton(*s, n);
        s->gotoAndStop(rt::Value(2));
    }
    // The stored goversound, say 3, puts s3 on frame 1, chosen.
    if (auto chosen = child<rt::MovieClip>("s" + store.get("goversound").toString()))
        chosen->gotoAndStop(rt::Value(1));
}

void Symbol12_131::pageFrame() {
    if (auto b = getChildByName("btnClose3"))
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Symbol12_131::closeMe3);
}

// Frame 1 is the closed page.
void Symbol12_131::closeMe(rt::MouseEvent&) { gotoAndStop(rt::Value(1)); }

void Symbol12_131::openStats(rt::MouseEvent&) {
    // Sends the root's news clip to frame 2, then closes.
    rootOf(*this).get("news").call("gotoAndStop", {rt::Value(2)});
    gotoAndStop(rt::Value(1));
}

void Symbol12_131::openNews(rt::MouseEvent&) { gotoAndStop(rt::Value("notes")); }

void Symbol12_131::openChall(rt::MouseEvent&) {
    rt::Value root = rootOf(*this);
    // Shows mcChallenge, sets clickedNew to 1 in its own sopic data and flushes that store.
    rt::Value panel = root.get("mcChallenge");
    panel.set("visible", rt::Value(true));
    rt::Value store = panel.get("sopic");
    store.get("data").set("clickedNew", rt::Value(1));
    store.call("flush", {});
    // Returns the root's btnChall to frame 1.
    root.get("btnChall").call("gotoAndStop", {rt::Value(1)});
    gotoAndStop(rt::Value(1));
}

void Symbol12_131::openScreens(rt::MouseEvent& e) {
    // The pressed button is handed to the root's openImage.
    HostLink::call(*this, "openImage", {rt::Value(e.target)});
    gotoAndStop(rt::Value(1));
}

void Symbol12_131::openAbout(rt::MouseEvent&) { gotoAndStop(rt::Value("about")); }

void Symbol12_131::showRes(rt::MouseEvent& e) {
    // The root reads the game number (100, the overall total) from the pressed button.
    HostLink::call(*this, "showRes", {rt::Value(e.target)});
    gotoAndStop(rt::Value(1));
}

void Symbol12_131::settings(rt::MouseEvent&) { gotoAndStop(rt::Value("settings")); }

void Symbol12_131::chooseLang(rt::MouseEvent& e) {
    if (!e.target) return;
    // num comes from makeButton in frame3.
    currentLang = e.target->get("num").toNumber();
    rt::Value store = rootOf(*this).get("myLang");
    store.get("data").set("currentLang", rt::Value(currentLang));
    // Flushed at once so the language is kept even if the program stops.
    store.call("flush", {});
    markLanguage(currentLang);
}

void Symbol12_131::initLang(const rt::Value& lang) { markLanguage(lang.toNumber()); }

void Symbol12_131::markLanguage(double lang) {
    // With tot still NaN the clearing loop does not run.
    for (int n = 1; n <= tot; ++n)
        if (auto b = child<rt::MovieClip>(langButton(n))) b->gotoAndStop(rt::Value(1));
    if (auto b = child<rt::MovieClip>(langButton(lang))) b->gotoAndStop(rt::Value(2));
}

void Symbol12_131::closeMe3(rt::MouseEvent&) { gotoAndStop(rt::Value(1)); }

bool Symbol12_131::toggle(const std::string& control, const std::string& key) {
    auto c = child<rt::MovieClip>(control);
    if (!c) return false;
    // The control's own frame is the state, whatever the store says.
    bool turnOn = c->currentFrame() != 1;
    // Frame 1 is on and 2 is off: a control on frame 2 turns on, stores 1 and returns true.
    c->gotoAndStop(rt::Value(turnOn ? 1 : 2));
    HostLink::mainStore(*this).set(key, rt::Value(turnOn ? 1 : 2));
    // Writes the main store out through the root's sopic.
    rootOf(*this).get("sopic").call("flush", {});
    return turnOn;
}

void Symbol12_131::setPoints(rt::MouseEvent&) { toggle("btnPoints", "autoSubmit"); }
void Symbol12_131::setHow(rt::MouseEvent&) { toggle("btnHow", "setHow"); }
void Symbol12_131::setScreen(rt::MouseEvent&) { toggle("btnScreen", "setScreen"); }
void Symbol12_131::setScoring(rt::MouseEvent&) { toggle("btnScoring", "scoring"); }

void Symbol12_131::setChal(rt::MouseEvent&) {
    // A missing control would make toggle return false; checked first so btnChall is not hidden.
    if (!child<rt::MovieClip>("btnChal")) return;
    bool on = toggle("btnChal", "setChal");
    // The root's btnChall shows only while the switch is on.
    rootOf(*this).get("btnChall").set("visible", rt::Value(on));
}

void Symbol12_131::setSound(rt::MouseEvent& e) {
    // Only clip targets are handled.
    auto pressed = std::dynamic_pointer_cast<rt::MovieClip>(e.target);
    if (!pressed) return;
    for (int n = 1; n <= 3; ++n)
        if (auto s = child<rt::MovieClip>("s" + std::to_string(n))) s->gotoAndStop(rt::Value(2));
    // Frame 1 marks the chosen sound, after all three went to frame 2.
    pressed->gotoAndStop(rt::Value(1));
    rt::Value num = pressed->get("num");
    HostLink::mainStore(*this).set("goversound", num);
    // Written out at once: a choice kept only in memory would be lost if the program stopped before the
    // next write of the main store.
    rootOf(*this).get("sopic").call("flush", {});

    // 1 previews endSound, 2 SuccessSound, 3 ComboSound; other values play nothing.
    std::shared_ptr<rt::Sound> preview;
    if (num.looseEquals(rt::Value(1))) preview = std::make_shared<endSound>();
    else if (num.looseEquals(rt::Value(2))) preview = std::make_shared<SuccessSound>();
    else if (num.looseEquals(rt::Value(3))) preview = std::make_shared<ComboSound>();
    if (preview)
        HostLink::call(*this, "playSound", {rt::Value(preview), rt::Value(1), rt::Value(0), rt::Value(0)});
}

}  // namespace lark

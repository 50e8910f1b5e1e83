/*
 * Drives the settings panel through frame scripts: frame 1 stops on the closed page, frame 2 wires
 * the main page, frame 3 wires the settings page and sets its controls from the stores, and each
 * later frame wires its close button. Main-page presses move the root's news, challenges and
 * gallery clips or call root members by name, then return the panel to frame 1. Settings-page
 * presses flip a switch or mark a choice, put it into the main store (sopic) or the language store
 * (myLang) and flush that store at once.
 */
#include "menus/SettingsPanel.h"

#include <array>
#include <memory>

#include "menus/RootStore.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/SuccessSound.h"
#include "shared/sounds/endSound.h"
#include "shared/widgets/HostLink.h"

namespace lark {

// Registers this class under the symbol name Symbol12_131.
RT_SYMBOL_AS(SettingsPanel, "Symbol12_131");

namespace {

// The on/off controls of the settings page, the main-store keys they stand for and their handlers.
struct SettingsToggle {
    const char* control;
    const char* key;
    void (SettingsPanel::*handler)(rt::MouseEvent&);
};
// One row per switch: armSettingsPage wires each control to its handler, and each handler passes
// toggle the same control and key, so a renamed control or key must change in both places.
const std::array<SettingsToggle, 5> kSettingsToggles = {{{"btnPoints", "autoSubmit", &SettingsPanel::setPoints},
                                         {"btnHow", "setHow", &SettingsPanel::setHow},
                                         {"btnChal", "setChal", &SettingsPanel::setChal},
                                         {"btnScreen", "setScreen", &SettingsPanel::setScreen},
                                         {"btnScoring", "scoring", &SettingsPanel::setScoring}}};

// The end-sound buttons s1 to s3.
constexpr int kEndSoundCount = 3;

// Does nothing when the root field is missing or not a clip.
void showRootClipFrame(const rt::Value& v, int frame) {
    if (auto clip = v.as<rt::MovieClip>()) clip->gotoAndStop(rt::Value(frame));
}

}  // namespace

// Exposed so they can be read by name from outside the class.
SettingsPanel::SettingsPanel() {
    expose("i", i);
    expose("tot", tot);
    expose("currentLang", currentLang);
    // Frame 1 stops, so the closed panel stays there until a press moves it.
    addFrameScript(kClosed, [this] { stop(); });
    addFrameScript(kMainPage, [this] { armMainPage(); });
    addFrameScript(kSettingsPage, [this] { armSettingsPage(); });
    // Each about and notes frame wires whatever btnClose3 it shows.
    for (int f = kFourthPage; f <= kLastFrame; ++f) addFrameScript(f, [this] { armCloseButton(); });
}

void SettingsPanel::armMainPage() {
    // Wires a main-page button by name; a button missing from the frame is skipped.
    auto wire = [this](const char* name, void (SettingsPanel::*handler)(rt::MouseEvent&)) {
        if (auto b = getChildByName(name)) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, handler);
    };
    wire("btnClose", &SettingsPanel::closeMe);
    wire("btnClose2", &SettingsPanel::closeMe);
    wire("btnStats", &SettingsPanel::openStats);
    wire("btnNews", &SettingsPanel::openNews);
    wire("btnChal", &SettingsPanel::openChall);
    wire("btnImage", &SettingsPanel::openScreens);
    wire("btnAbout", &SettingsPanel::openAbout);
    // makeButton gives btnRes100 num 100, the value the root's showRes reads from the pressed
    // button.
    if (auto res = getChildByName("btnRes" + rt::numberToString(100))) {
        res->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SettingsPanel::showRes);
        HostLink::makeButton(*res, 100);
    }
    wire("btnSettings", &SettingsPanel::settings);
}

void SettingsPanel::armSettingsPage() {
    // Without a language store, stored is undefined.
    auto langStore = RootStore::get(*this, "myLang");
    rt::Value stored = langStore ? langStore->dataValue().get("currentLang") : rt::Value();
    // Set before the loop, which compares against it.
    tot = kLanguages;
    currentLang = stored.toNumber();
    // The exposed counter i runs 1 to 22; each language button gets num i and starts unmarked.
    for (i = rt::Value(1); i.toNumber() <= tot; i = rt::Value(i.toNumber() + 1)) {
        auto b = languageButton(i.toNumber());
        if (!b) continue;
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SettingsPanel::chooseLang);
        HostLink::makeButton(*b, i.toNumber());
        b->gotoAndStop(rt::Value(kLanguageOff));
    }
    // The stored language, for example 5, marks btn5.
    if (auto b = languageButton(currentLang)) b->gotoAndStop(rt::Value(kLanguageChosen));
    // initLang clears and marks again through markLanguage, with the same result.
    initLang(stored);

    armCloseButton();

    rt::Value store = HostLink::mainStore(*this);
    for (const SettingsToggle& t : kSettingsToggles) {
        auto control = child<rt::MovieClip>(t.control);
        if (!control) continue;
        control->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, t.handler);
        // Only a stored off, compared loosely so 2 or the text 2 both count, moves a control; a
        // missing key leaves it on its current frame.
        if (store.get(t.key).looseEquals(rt::Value(kOff))) control->gotoAndStop(rt::Value(kOff));
    }

    // The three sound buttons get num 1 to 3 and start unchosen.
    for (int n = 1; n <= kEndSoundCount; ++n) {
        auto s = soundButton(n);
        if (!s) continue;
        s->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SettingsPanel::setSound);
        HostLink::makeButton(*s, n);
        s->gotoAndStop(rt::Value(kSoundOff));
    }
    // goversound 2 names s2, which becomes chosen; a value naming no button marks none.
    if (auto chosen = child<rt::MovieClip>("s" + store.get("goversound").toString()))
        chosen->gotoAndStop(rt::Value(kSoundChosen));
}

void SettingsPanel::armCloseButton() {
    if (auto b = btnClose3()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SettingsPanel::closeMe3);
}

void SettingsPanel::closeMe(rt::MouseEvent&) { gotoAndStop(rt::Value(kClosed)); }

void SettingsPanel::openStats(rt::MouseEvent&) {
    // The news panel's open frame.
    showRootClipFrame(HostLink::rootField(*this, "news"), 2);
    // Every main-page hand-off also returns the panel to its closed frame.
    gotoAndStop(rt::Value(kClosed));
}

void SettingsPanel::openNews(rt::MouseEvent&) { gotoAndStop(rt::Value("notes")); }

void SettingsPanel::openChall(rt::MouseEvent&) {
    // Only a display object at mcChallenge is shown and marked.
    if (auto panel = HostLink::rootField(*this, "mcChallenge").as<rt::DisplayObject>()) {
        panel->setVisible(true);
        if (auto store = panel->get("sopic").as<rt::SharedObject>()) {
            // clickedNew goes into the challenge panel's own store and is flushed at once.
            store->dataValue().set("clickedNew", rt::Value(1));
            store->flush();
        }
    }
    // The menu's challenges button, back on its resting frame.
    showRootClipFrame(HostLink::rootField(*this, "btnChall"), 1);
    gotoAndStop(rt::Value(kClosed));
}

void SettingsPanel::openScreens(rt::MouseEvent& e) {
    // The pressed button is the root's openImage argument.
    HostLink::call(*this, "openImage", {rt::Value(e.target)});
    gotoAndStop(rt::Value(kClosed));
}

void SettingsPanel::openAbout(rt::MouseEvent&) { gotoAndStop(rt::Value("about")); }

void SettingsPanel::showRes(rt::MouseEvent& e) {
    // The root reads the game number (100, the overall total) from the pressed button.
    HostLink::call(*this, "showRes", {rt::Value(e.target)});
    gotoAndStop(rt::Value(kClosed));
}

void SettingsPanel::settings(rt::MouseEvent&) { gotoAndStop(rt::Value("settings")); }

void SettingsPanel::chooseLang(rt::MouseEvent& e) {
    if (!e.target) return;
    // num was set by makeButton in armSettingsPage, so btn7 gives language 7.
    currentLang = e.target->get("num").toNumber();
    // Without a language store the choice is only marked, not kept.
    if (auto store = RootStore::get(*this, "myLang")) {
        store->dataValue().set("currentLang", rt::Value(currentLang));
        store->flush();
    }
    markLanguage(currentLang);
}

void SettingsPanel::initLang(const rt::Value& lang) { markLanguage(lang.toNumber()); }

void SettingsPanel::markLanguage(double lang) {
    // While tot is still NaN, before the settings page ran, this loop clears nothing; the chosen
    // button is still marked.
    for (int n = 1; n <= tot; ++n)
        if (auto b = languageButton(n)) b->gotoAndStop(rt::Value(kLanguageOff));
    if (auto b = languageButton(lang)) b->gotoAndStop(rt::Value(kLanguageChosen));
}

void SettingsPanel::closeMe3(rt::MouseEvent&) { gotoAndStop(rt::Value(kClosed)); }

bool SettingsPanel::toggle(const std::string& control, const std::string& key) {
    auto c = child<rt::MovieClip>(control);
    if (!c) return false;
    // The control's own frame is the state, whatever the store says.
    bool turnOn = c->currentFrame() != kOn;
    // For example a control on frame 1 turns off: state 2 goes to its frame and the store, and
    // toggle returns false.
    int state = turnOn ? kOn : kOff;
    c->gotoAndStop(rt::Value(state));
    HostLink::mainStore(*this).set(key, rt::Value(state));
    RootStore::flush(*this, "sopic");
    return turnOn;
}

void SettingsPanel::setPoints(rt::MouseEvent&) { toggle("btnPoints", "autoSubmit"); }
void SettingsPanel::setHow(rt::MouseEvent&) { toggle("btnHow", "setHow"); }
void SettingsPanel::setScreen(rt::MouseEvent&) { toggle("btnScreen", "setScreen"); }
void SettingsPanel::setScoring(rt::MouseEvent&) { toggle("btnScoring", "scoring"); }

void SettingsPanel::setChal(rt::MouseEvent&) {
    // Checked first: a missing control makes toggle return false, which would otherwise hide the
    // root's btnChall.
    if (!child<rt::MovieClip>("btnChal")) return;
    bool on = toggle("btnChal", "setChal");
    if (auto button = HostLink::rootField(*this, "btnChall").as<rt::DisplayObject>()) {
        // The menu's challenges button shows only while the switch is on; then the root's
        // layOutIcons is called by name.
        button->setVisible(on);
        HostLink::call(*this, "layOutIcons");
    }
}

void SettingsPanel::setSound(rt::MouseEvent& e) {
    // Only a clip target can be marked chosen.
    auto pressed = std::dynamic_pointer_cast<rt::MovieClip>(e.target);
    if (!pressed) return;
    // All three go unchosen before the pressed one is chosen.
    for (int n = 1; n <= kEndSoundCount; ++n)
        if (auto s = soundButton(n)) s->gotoAndStop(rt::Value(kSoundOff));
    pressed->gotoAndStop(rt::Value(kSoundChosen));
    rt::Value num = pressed->get("num");
    HostLink::mainStore(*this).set("goversound", num);
    // Written out at once: a choice kept only in memory would be lost if the program stopped before the
    // next write of the main store.
    RootStore::flush(*this, "sopic");

    // num 1, 2 or 3 picks the preview sound; any other value is stored but plays nothing.
    std::shared_ptr<rt::Sound> preview;
    if (num.looseEquals(rt::Value(1))) preview = std::make_shared<endSound>();
    else if (num.looseEquals(rt::Value(2))) preview = std::make_shared<SuccessSound>();
    else if (num.looseEquals(rt::Value(3))) preview = std::make_shared<ComboSound>();
    if (preview)
        HostLink::call(*this, "playSound", {rt::Value(preview), rt::Value(1), rt::Value(0), rt::Value(0)});
}

}  // namespace lark

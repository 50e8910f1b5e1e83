/*
 * The language chooser has two frames. The closed frame shows the flag of the language stored in
 * "myLang" and arms it. A press on the flag moves to the list frame. The list frame arms one
 * button per language and marks the stored one as chosen. Choosing a language writes it to the
 * store, flushes the store and returns to the closed frame. `initFlag` is also exposed by name, so
 * other clips can set the flag.
 */
#include "menus/LanguageChooser.h"

#include <cmath>

#include "menus/RootStore.h"
#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(LanguageChooser, "lang_Symbol2_284");

LanguageChooser::LanguageChooser() {
    expose("i", i);
    expose("tot", tot);
    expose("currentLang", currentLang);
    // Called with no argument, it passes an empty value to `initFlag`, which then falls back to
    // flag 1 as below.
    method("initFlag", [this](const rt::Args& a) {
        initFlag(a.empty() ? rt::Value() : a[0]);
        return rt::Value();
    });
    addFrameScript(kClosed, [this] { showClosed(); });
    addFrameScript(kList, [this] { showList(); });
}

rt::SharedObjectPtr LanguageChooser::languageStore() const {
    return RootStore::get(*this, "myLang");
}

rt::Value LanguageChooser::storedLanguage() const {
    auto store = languageStore();
    return store ? store->dataValue().get("currentLang") : rt::Value();
}

void LanguageChooser::showClosed() {
    stop();
    // With no "myLang" store, the closed frame leaves the flag unarmed.
    if (languageStore()) initFlag(storedLanguage());
}

void LanguageChooser::showList() {
    rt::Value stored = storedLanguage();
    tot = kLanguages;
    currentLang = stored.toNumber();
    for (i = rt::Value(1); i.toNumber() <= tot; i = rt::Value(i.toNumber() + 1)) {
        auto b = languageButton(i.toNumber());
        if (!b) continue;
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LanguageChooser::chooseLang);
        HostLink::makeButton(*b, i.toNumber());
        b->gotoAndStop(rt::Value(kLanguageOff));
    }
    // Every button was just set to "off", so only the stored language ends up marked.
    if (auto b = languageButton(currentLang)) b->gotoAndStop(rt::Value(kLanguageChosen));
    initLang(stored);
    if (auto exit = btnExit())
        exit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LanguageChooser::exitMe);
}

void LanguageChooser::initFlag(const rt::Value& lang) {
    // Called from the help frame before this clip's frame 1 has run: rest here and arm the flag now.
    stop();
    auto flags = this->flags();
    if (!flags) return;
    double n = lang.toNumber();
    // Any value that is not a whole number from 1 to `kLanguages` shows flag 1. For example, 0 or
    // 2.5 gives 1, and 3 gives 3.
    if (!(n >= 1 && n <= kLanguages && n == std::floor(n))) n = 1;
    flags->gotoAndStop(rt::Value(n));
    flags->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LanguageChooser::setLang);
    flags->buttonMode = true;
    flags->setMouseChildren(false);
}

void LanguageChooser::setLang(rt::MouseEvent&) { gotoAndStop(rt::Value(kList)); }

void LanguageChooser::chooseLang(rt::MouseEvent& e) {
    if (!e.target) return;
    // The language number is the `num` that `makeButton` gave the button in `showList`.
    currentLang = e.target->get("num").toNumber();
    if (auto store = languageStore()) {
        store->dataValue().set("currentLang", rt::Value(currentLang));
        // Flushed before leaving the list, so the choice is on disk when the closed frame's script
        // reads the store again.
        store->flush();
    }
    initLang(rt::Value(currentLang));
    gotoAndStop(rt::Value(kClosed));
}

void LanguageChooser::exitMe(rt::MouseEvent&) { gotoAndStop(rt::Value(kClosed)); }

void LanguageChooser::initLang(const rt::Value& lang) {
    for (int n = 1; n <= kLanguages; ++n)
        if (auto b = languageButton(n)) b->gotoAndStop(rt::Value(kLanguageOff));
    // Clears every mark first, so only one language button is shown as chosen.
    if (auto b = languageButton(lang.toNumber())) b->gotoAndStop(rt::Value(kLanguageChosen));
}

}  // namespace lark

// Symbol `Symbol12_131`: the settings panel, the root's `mcPrivacy` on the menu and result frames: a paged
// overlay. Its closed frame shows nothing; the main page hands off to the news panel, the challenges panel,
// the game screens gallery and the ranking of the overall total; the frame labelled "settings" holds the
// five on/off settings, the three end sounds and the 22 word-list languages; "about" and the notes pages
// ("notes" to the last frame) only close. Every choice goes into its store at once and is written out at
// once, so nothing chosen here is lost if the program stops.
#pragma once

#include <limits>
#include <string>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SettingsPanel : public rt::MovieClip {
public:
    SettingsPanel();

    static constexpr int kLanguages = 22;

    // The pages. Frames from the fourth to the last are the about and notes pages (the fourth is "about"
    // in this document).
    enum Page { kClosed = 1, kMainPage = 2, kSettingsPage = 3, kFourthPage = 4, kLastFrame = 48 };
    // An on/off control of the settings page; the main store keeps the same numbers.
    enum ToggleFrame { kOn = 1, kOff = 2 };
    // An end-sound button and a language button: chosen or not.
    enum SoundFrame { kSoundChosen = 1, kSoundOff = 2 };
    enum LanguageButtonFrame { kLanguageOff = 1, kLanguageChosen = 2 };

    rt::Value i;                                                     // the settings page's loop counter
    double tot = std::numeric_limits<double>::quiet_NaN();          // number of languages, set on the page
    double currentLang = std::numeric_limits<double>::quiet_NaN();   // the language marked on the page

    rt::MovieClipPtr languageButton(double n) const { return child<rt::MovieClip>("btn" + rt::numberToString(n)); }
    rt::MovieClipPtr soundButton(int n) const { return child<rt::MovieClip>("s" + std::to_string(n)); }
    rt::DisplayObjectPtr btnClose3() const { return getChildByName("btnClose3"); }

    void armMainPage();
    void armSettingsPage();
    void armCloseButton();  // the about and notes pages

    // Presses of the main page: close; the news panel (`btnStats`); the notes pages (`btnNews`); the
    // challenges panel; the screens gallery; the about page; the ranking of the overall total; the settings.
    void closeMe(rt::MouseEvent& e);
    void openStats(rt::MouseEvent& e);
    void openNews(rt::MouseEvent& e);
    void openChall(rt::MouseEvent& e);
    void openScreens(rt::MouseEvent& e);
    void openAbout(rt::MouseEvent& e);
    void showRes(rt::MouseEvent& e);
    void settings(rt::MouseEvent& e);
    // Presses of the settings page: a language, the close button of any later page, the five switches
    // (`autoSubmit`, `setHow`, `setChal`, `setScreen`, `scoring`) and an end sound.
    void chooseLang(rt::MouseEvent& e);
    // Marks the language `lang` among the buttons.
    void initLang(const rt::Value& lang);
    void closeMe3(rt::MouseEvent& e);
    void setPoints(rt::MouseEvent& e);
    void setHow(rt::MouseEvent& e);
    void setChal(rt::MouseEvent& e);
    void setScreen(rt::MouseEvent& e);
    void setScoring(rt::MouseEvent& e);
    void setSound(rt::MouseEvent& e);

private:
    // Flips the on/off control `control` and stores its new state under `key` in the main store, written
    // out at once. Returns true when the control is on afterwards.
    bool toggle(const std::string& control, const std::string& key);
    void markLanguage(double lang);
};

}  // namespace lark

// The settings panel, the root's `mcPrivacy` on the menu and result frames: a paged overlay. Frame 1 is
// closed (shows nothing); frame 2 is the main page, which hands off to the news panel, the challenges panel,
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

class Symbol12_131 : public rt::MovieClip {
public:
    Symbol12_131();

    static constexpr int kLanguages = 22;

    rt::Value i;                                                     // the settings page's loop counter
    double tot = std::numeric_limits<double>::quiet_NaN();          // number of languages, set on the page
    double currentLang = std::numeric_limits<double>::quiet_NaN();   // the language marked on the page

    void frame1();
    void frame2();
    void frame3();
    void pageFrame();  // frames 4 to 48: about and notes pages

    void closeMe(rt::MouseEvent& e);
    void openStats(rt::MouseEvent& e);
    void openNews(rt::MouseEvent& e);
    void openChall(rt::MouseEvent& e);
    void openScreens(rt::MouseEvent& e);
    void openAbout(rt::MouseEvent& e);
    void showRes(rt::MouseEvent& e);
    void settings(rt::MouseEvent& e);
    void chooseLang(rt::MouseEvent& e);
    void initLang(const rt::Value& lang);
    void closeMe3(rt::MouseEvent& e);
    void setPoints(rt::MouseEvent& e);
    void setHow(rt::MouseEvent& e);
    void setChal(rt::MouseEvent& e);
    void setScreen(rt::MouseEvent& e);
    void setScoring(rt::MouseEvent& e);
    void setSound(rt::MouseEvent& e);

    std::string className() const override { return "Symbol12_131"; }

private:
    // Flips the on/off control `control` (frame 1 on, frame 2 off) and stores 1 or 2 under `key` in the
    // main store, written out at once. Returns true when the control is on afterwards.
    bool toggle(const std::string& control, const std::string& key);
    void markLanguage(double lang);
};

}  // namespace lark

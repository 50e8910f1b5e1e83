// Symbol `mcScreensDone_104`: the game screens gallery, the root's `mcScreens`: one picture and title per
// screen, 101 screens in a ring; the play button or a tap on the picture hands the screen's number to the
// root's `startScreen`, which opens the help screen of its game. The root keeps the screen shown in
// `screensOpened` (0 while the gallery is closed), so the menu reopens the gallery where it was after a game.
#pragma once

#include "runtime/clock/Timer.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class ScreensGallery : public rt::MovieClip {
public:
    ScreensGallery();
    ~ScreensGallery() override;

    rt::Value totalDone;  // one more than the number of screens: where the ring wraps
    double curr = 1;      // the screen shown, 1 to 101

    rt::MovieClipPtr screens() const { return child<rt::MovieClip>("screens"); }
    rt::MovieClipPtr mcTitles() const { return child<rt::MovieClip>("mcTitles"); }
    rt::DisplayObjectPtr btnRes() const { return getChildByName("btnRes"); }

    void setUp();
    // Shows the screen the root remembers (`screensOpened`); the shell calls it by name when it opens the
    // gallery.
    void setScreens();
    void showNext(rt::MouseEvent& e);
    void showPrev(rt::MouseEvent& e);
    void chooseScreen(rt::MouseEvent& e);
    void showRes(rt::MouseEvent& e);  // the leaderboard button of a screen: it does nothing
    void checkRes();                  // hides that button on screens 25, 26 and 28
    // The exit button closes the gallery a moment (kCloseDelay) later, in `realClose`.
    void closeMe(rt::MouseEvent& e);
    void realClose(rt::TimerEvent& e);

    static constexpr int kScreens = 101;
    static constexpr double kCloseDelay = 100;  // ms

private:
    void show();
    rt::TimerPtr closeTimer_;
};

}  // namespace lark

// The category browser of the menu. Frame 1 is the button that opens it; frame 2 is the browser: seven
// category buttons `c1`..`c7`, thumbnail buttons `b1`..`b35`, an exit button and the loading clip `mcLoad`.
// A category's list holds frames of the thumbnail clip; each frame's label is one letter followed by the
// game number, and a press on a thumbnail opens that game's help screen.
#pragma once

#include <array>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class btnCategory_62 : public rt::MovieClip {
public:
    btnCategory_62();

    rt::Value totalButtons;
    rt::Value totalCat;
    std::array<rt::Value, 7> lists;  // the fields `cat_1` .. `cat_7`
    rt::Value cat;

    void showCategories(rt::MouseEvent& e);
    void hideCategories(rt::MouseEvent& e);
    void initButtons();
    void showCategory(double n);
    void startShowing();
    void playGame(rt::MouseEvent& e);
    void showThumbs(rt::MouseEvent& e);
    void hideAll();
    std::string getName(const rt::Value& n) const;
    void frame1();
    void frame2();

    // The thumbnail frames of each category, in the order shown.
    static const std::array<std::vector<int>, 7>& categoryFrames();
    // The game number a thumbnail label carries: the label from its second character on.
    static std::string labelNumber(const std::string& label);

    std::string className() const override { return "btnCategory_62"; }

private:
    rt::Value list(double n) const;
    // The closed browser is a button of the menu's header, under the menu's panels; the open browser covers
    // the whole screen, so it comes to the front while open and goes back to its place when closed.
    void raise();
    void lower();
    int restingIndex_ = -1;
};

}  // namespace lark

// Symbol `btnCategory_62`: the category browser of the menu. Its closed frame is the button that opens it;
// its open frame is the browser: seven category buttons `c1`..`c7`, thumbnail buttons `b1`..`b35`, an exit
// button and the loading clip `mcLoad`. A category's list holds frames of the thumbnail clip; each frame's
// label is one letter followed by the game number, and a press on a thumbnail opens that game's help screen.
#pragma once

#include <array>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class CategoryBrowser : public rt::MovieClip {
public:
    CategoryBrowser();

    enum Frame { kClosed = 1, kOpen = 2 };
    // A thumbnail's title: the art's size, and the smallest a long title is set at to fit its tile.
    static constexpr double kThumbTitleSize = 11, kSmallestThumbTitleSize = 7;

    rt::Value totalButtons;          // thumbnail buttons: 35
    rt::Value totalCat;              // categories: 7
    std::array<rt::Value, 7> lists;  // the fields `cat_1` .. `cat_7`: each category's thumbnail frames
    rt::Value cat;                   // the category shown

    rt::DisplayObjectPtr btnExit() const { return getChildByName("btnExit"); }
    rt::MovieClipPtr mcLoad() const { return child<rt::MovieClip>("mcLoad"); }
    rt::SpritePtr categoryButton(int n) const { return child<rt::Sprite>("c" + std::to_string(n)); }
    rt::SpritePtr thumbButton(int n) const { return child<rt::Sprite>("b" + std::to_string(n)); }

    // Presses: the closed browser opens, the exit button closes it.
    void showCategories(rt::MouseEvent& e);
    void hideCategories(rt::MouseEvent& e);
    // Arms the category buttons and shows the first category.
    void initButtons();
    void showCategory(double n);
    // Fills the thumbnails of the category shown; the loading clip calls it once it has played a while.
    void startShowing();
    // Presses: a thumbnail opens its game's help screen, a category button shows its category.
    void playGame(rt::MouseEvent& e);
    void showThumbs(rt::MouseEvent& e);
    void hideAll();  // hides every thumbnail
    std::string getName(const rt::Value& n) const;
    void armOpenButton();
    void setUpBrowser();

    // The thumbnail frames of each category, in the order shown.
    static const std::array<std::vector<int>, 7>& categoryFrames();
    // The game number a thumbnail label carries: the label from its second character on.
    static std::string labelNumber(const std::string& label);

private:
    rt::Value list(double n) const;
    // The closed browser is a button of the menu's header, under the menu's panels; the open browser covers
    // the whole screen, so it comes to the front while open and goes back to its place when closed.
    void raise();
    void lower();
    int restingIndex_ = -1;
};

}  // namespace lark

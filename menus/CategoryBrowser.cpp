/*
 * Runs the menu's category browser through its two frames. The closed frame's script arms a press
 * on the clip itself; that press raises the clip and moves it to the open frame, whose script
 * builds the seven lists from the table and arms the category buttons. Choosing a category
 * restarts the loading clip and hides every thumbnail. The loader later calls `startShowing`,
 * which reads `cat` at that moment and fills the thumbnails. A thumbnail press stores the game
 * number as the root's `gameMode` and sends the root to "howto"; the exit button returns to the
 * closed frame and restores the stacking order.
 */
#include "menus/CategoryBrowser.h"

#include <algorithm>
#include <cmath>

#include "menus/CategoryLoader.h"
#include "menus/GameTitles.h"
#include "shared/stageclips/TextFit.h"
#include "shared/widgets/HostLink.h"
#include "runtime/display/TextField.h"

namespace lark {

RT_SYMBOL_AS(CategoryBrowser, "btnCategory_62");

CategoryBrowser::CategoryBrowser() {
    // Exposed by name so timeline scripts and other clips can read and write these fields.
    expose("totalButtons", totalButtons);
    expose("totalCat", totalCat);
    for (std::size_t i = 0; i < lists.size(); ++i) expose("cat_" + std::to_string(i + 1), lists[i]);
    expose("cat", cat);
    addFrameScript(kClosed, [this] { armOpenButton(); });
    addFrameScript(kOpen, [this] { setUpBrowser(); });
}

const std::array<std::vector<int>, 7>& CategoryBrowser::categoryFrames() {
    static const std::array<std::vector<int>, 7> table = {{
        {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 24, 25, 42, 43,  46,  47,
         48, 50, 52, 56, 58, 59, 72, 73, 74, 82, 83, 84, 85, 102, 106, 111, 116},
        {22, 24, 25, 50, 52, 69, 71, 81, 83, 84, 102, 106, 111, 116},
        {13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 26, 29, 32, 45, 51, 53, 57, 62, 63, 90, 91, 94, 95, 103, 105, 119},
        {64, 65, 66, 67, 92, 93, 97, 101, 108, 113, 117},
        {33, 39, 44, 52, 54, 86, 88, 89, 107, 112, 118},
        {21, 23, 49, 68, 80, 96, 100, 104, 114, 115},
        {40, 41, 44, 54, 55, 86, 87, 89, 109, 112},
    }};
    return table;
}

std::string CategoryBrowser::labelNumber(const std::string& label) { return label.size() > 1 ? label.substr(1) : ""; }

rt::Value CategoryBrowser::list(double n) const {
    // Rejects NaN (every comparison is false), fractions and out-of-range numbers with an empty
    // Value. For example, 2.5 gives empty and 3 gives `lists[2]`.
    if (!(n >= 1 && n <= static_cast<double>(lists.size())) || n != std::floor(n)) return rt::Value();
    return lists[static_cast<std::size_t>(n) - 1];
}

void CategoryBrowser::armOpenButton() {
    stop();
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &CategoryBrowser::showCategories);
}

void CategoryBrowser::showCategories(rt::MouseEvent&) {
    // The open-press listener is removed here, so presses on the open browser do not re-enter.
    // `armOpenButton` adds it again.
    removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &CategoryBrowser::showCategories);
    raise();
    gotoAndStop(rt::Value(kOpen));
}

void CategoryBrowser::raise() {
    auto p = parent();
    if (!p) return;
    // The index is recorded before moving to the top. `lower` clamps it in case children were
    // removed meanwhile, and resets it to -1 so a second `lower` does nothing.
    restingIndex_ = p->getChildIndex(this);
    p->setChildIndex(shared(), p->numChildren() - 1);
}

void CategoryBrowser::lower() {
    auto p = parent();
    if (!p || restingIndex_ < 0) return;
    p->setChildIndex(shared(), std::min(restingIndex_, p->numChildren() - 1));
    restingIndex_ = -1;
}

void CategoryBrowser::setUpBrowser() {
    if (auto exit = btnExit())
        exit->addEventListener(rt::MouseEvent::MOUSE_UP, this, &CategoryBrowser::hideCategories);
    totalButtons = rt::Value(35);
    totalCat = rt::Value(7);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        std::vector<rt::Value> items;
        for (int f : categoryFrames()[i]) items.emplace_back(f);
        // Each category becomes a runtime array, so `cat_n` and `list(i).get("length")` work for
        // timeline code.
        lists[i] = rt::Value::newArray(std::move(items));
    }
    cat = rt::Value(1);
    initButtons();
}

void CategoryBrowser::hideCategories(rt::MouseEvent&) {
    gotoAndStop(rt::Value(kClosed));
    lower();
}

void CategoryBrowser::initButtons() {
    for (int i = 1; i <= totalCat.toInt(); ++i) {
        auto button = categoryButton(i);
        if (!button) continue;
        if (auto h = button->getChildByName("h")) h->setVisible(false);
        button->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &CategoryBrowser::showThumbs);
        button->set("num", rt::Value(i));
        button->setMouseChildren(false);
        if (auto name = button->child<rt::TextField>("tf_name"))
            name->setText(name->text() + " (" + list(i).get("length").toString() + ")");
    }
    hideAll();
    showCategory(1);
}

void CategoryBrowser::showThumbs(rt::MouseEvent& e) {
    auto button = std::dynamic_pointer_cast<rt::DisplayObject>(e.currentTarget);
    if (button) showCategory(button->get("num").toNumber());
}

void CategoryBrowser::showCategory(double n) {
    // Restarting the loader defers the filling: at its fill frame it calls `startShowing`.
    if (auto load = mcLoad()) load->gotoAndPlay(rt::Value(CategoryLoader::kPlayFrom));
    for (int i = 1; i <= totalCat.toInt(); ++i) {
        auto button = categoryButton(i);
        if (!button) continue;
        // `i == n` compares an int with a double, so only an exact whole number highlights a
        // button.
        if (auto h = button->getChildByName("h")) h->setVisible(i == n);
    }
    cat = rt::Value(n);
    hideAll();
}

void CategoryBrowser::hideAll() {
    for (int k = 1; k <= totalButtons.toInt(); ++k) {
        auto button = thumbButton(k);
        if (!button) continue;
        if (auto thumb = button->child<rt::DisplayObjectContainer>("thumb"))
            if (auto loading = thumb->child<rt::MovieClip>("mcLoading")) loading->gotoAndStop(rt::Value(1));
        button->setVisible(false);
    }
}

void CategoryBrowser::startShowing() {
    // The category is read now, so a second choice made while loading shows only the second category.
    rt::Value frames = list(cat.toNumber());
    int count = frames.get("length").toInt();
    // Filling stops at `totalButtons` (35). The first category has 34 frames, so `b35` stays
    // hidden from `hideAll`.
    for (int i = 0; i < count && i < totalButtons.toInt(); ++i) {
        auto button = thumbButton(i + 1);
        if (!button) continue;
        auto thumb = button->child<rt::MovieClip>("thumb");
        if (thumb) thumb->gotoAndStop(frames[i]);
        button->setVisible(true);
        button->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &CategoryBrowser::playGame);
        button->setMouseChildren(false);
        // A long title is set smaller rather than broken inside a word or cut at the tile's edge.
        if (auto name = button->child<rt::TextField>("tf_name"))
            TextFit::fit(*name, getName(rt::Value(labelNumber(thumb ? thumb->currentFrameLabel() : ""))),
                         kThumbTitleSize, kSmallestThumbTitleSize);
    }
    if (auto load = mcLoad()) load->gotoAndStop(rt::Value("loaded"));
}

void CategoryBrowser::playGame(rt::MouseEvent& e) {
    auto button = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(e.currentTarget);
    auto thumb = button ? button->child<rt::MovieClip>("thumb") : nullptr;
    if (!thumb) return;
    // A label such as "g12" yields the string "12". `looseEquals` then compares that string with
    // the numbers 28 and 31.
    rt::Value n(labelNumber(thumb->currentFrameLabel()));
    // ANTONYMS and THE HEARTS carry their first variants' numbers; their choosers are help pages 26 and 27.
    if (n.looseEquals(rt::Value(28))) n = rt::Value(26);
    else if (n.looseEquals(rt::Value(31))) n = rt::Value(27);
    double game = n.toNumber();
    // A thumbnail without a game number (an unlabelled frame) leads nowhere.
    if (std::isnan(game)) return;
    auto root = std::dynamic_pointer_cast<rt::MovieClip>(HostLink::root(*this));
    if (!root) return;
    // `gameMode` is written before the frame change, so the "howto" frame finds the chosen game.
    root->set("gameMode", rt::Value(game));
    root->gotoAndStop(rt::Value("howto"));
}

std::string CategoryBrowser::getName(const rt::Value& n) const {
    return GameTitles::getName(n, GameTitles::Set::Category);
}

}  // namespace lark

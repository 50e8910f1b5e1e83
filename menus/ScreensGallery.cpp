#include "menus/ScreensGallery.h"

#include <cmath>

#include "shared/widgets/HostLink.h"

namespace lark {

// Registers this class under the symbol name mcScreensDone_104.
RT_SYMBOL_AS(ScreensGallery, "mcScreensDone_104");

namespace {

// Frame label of screen n: 17 gives g17, the label both the picture and title clips use.
std::string screenLabel(double n) { return "g" + rt::numberToString(n); }

}  // namespace

// Exposes totalDone and curr, and setScreens as a by-name method, so the root and shell can read
// and call them.
ScreensGallery::ScreensGallery() {
    expose("totalDone", totalDone);
    expose("curr", curr);
    method("setScreens", [this](const rt::Args&) { return setScreens(), rt::Value(); });
    addFrameScript(1, [this] { setUp(); });
}

// Stops a pending close so its timer does not fire realClose after the gallery is gone.
ScreensGallery::~ScreensGallery() {
    if (closeTimer_) closeTimer_->stop();
}

void ScreensGallery::setUp() {
    auto screens = this->screens();
    if (screens) screens->gotoAndStop(rt::Value("g1"));
    // 102, one past the last screen, so stepping beyond screen 101 wraps.
    totalDone = rt::Value(kScreens + 1);
    curr = 1;
    if (auto res = child<rt::Sprite>("btnRes")) {
        res->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ScreensGallery::showRes);
        res->setMouseChildren(false);
    }
    if (auto play = getChildByName("btnPlayScreen"))
        play->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ScreensGallery::chooseScreen);
    if (screens) screens->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ScreensGallery::chooseScreen);
    if (auto exit = getChildByName("btnExit"))
        exit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ScreensGallery::closeMe);
    // The menu frame may have asked for the remembered screen before this set-up ran (a gallery made anew
    // on returning from a game); that screen wins over the first one. A closed gallery stays out of sight,
    // also over the splash, where the menu frame has not hidden it yet.
    auto root = HostLink::root(*this);
    // No root counts as closed, so the gallery is hidden.
    double opened = root ? root->get("screensOpened").toNumber() : 0;
    if (opened > 0) setScreens();
    else setVisible(false);
}

void ScreensGallery::setScreens() {
    auto root = HostLink::root(*this);
    // Without a root the first screen shows.
    double n = root ? root->get("screensOpened").toNumber() : 1;
    // A number outside the ring (never stored, but the field is public) shows the first screen.
    curr = (n >= 1 && n <= kScreens && n == std::floor(n)) ? n : 1;
    checkRes();
    if (auto next = getChildByName("btnNext"))
        next->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ScreensGallery::showNext);
    if (auto prev = getChildByName("btnPrev"))
        prev->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ScreensGallery::showPrev);
    show();
}

void ScreensGallery::show() {
    for (const auto& clip : {screens(), mcTitles()})
        if (clip) clip->gotoAndStop(rt::Value(screenLabel(curr)));
}

void ScreensGallery::showNext(rt::MouseEvent&) {
    curr += 1;
    // From screen 101 curr becomes 102, which meets totalDone and wraps to 1.
    if (curr >= totalDone.toNumber()) curr = 1;
    checkRes();
    // Remembered at once so the menu reopens the gallery on this screen after a game.
    if (auto root = HostLink::root(*this)) root->set("screensOpened", rt::Value(curr));
    show();
}

void ScreensGallery::showPrev(rt::MouseEvent&) {
    curr -= 1;
    // From screen 1 curr becomes 0 and wraps to 101, one below totalDone.
    if (curr <= 0) curr = totalDone.toNumber() - 1;
    checkRes();
    if (auto root = HostLink::root(*this)) root->set("screensOpened", rt::Value(curr));
    show();
}

void ScreensGallery::chooseScreen(rt::MouseEvent&) {
    auto screens = this->screens();
    if (!screens) return;
    // A label such as g17 hands the text 17 to startScreen; a missing or one-character label
    // starts nothing.
    std::string label = screens->currentFrameLabel();
    if (label.size() < 2) return;
    HostLink::call(*this, "startScreen", {rt::Value(label.substr(1))});
}

void ScreensGallery::showRes(rt::MouseEvent&) {}

void ScreensGallery::checkRes() {
    if (auto res = btnRes()) res->setVisible(!(curr == 25 || curr == 26 || curr == 28));
}

void ScreensGallery::closeMe(rt::MouseEvent&) {
    // A second press before the delay replaces the pending timer instead of adding a second one.
    if (closeTimer_) closeTimer_->stop();
    // Fires once, kCloseDelay ms after start.
    closeTimer_ = std::make_shared<rt::Timer>(kCloseDelay, 1);
    closeTimer_->addEventListener(rt::TimerEvent::TIMER, this, &ScreensGallery::realClose);
    closeTimer_->start();
}

void ScreensGallery::realClose(rt::TimerEvent&) {
    // 0 marks the gallery as closed, so the menu does not reopen it.
    if (auto root = HostLink::root(*this)) root->set("screensOpened", rt::Value(0));
    setVisible(false);
}

}  // namespace lark

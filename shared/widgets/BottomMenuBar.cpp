/*
 * Lays the bottom menu out on its first frame from the stage size and forwards each button press
 * by name to the root, with the pressed object as the argument.
 */
#include "shared/widgets/BottomMenuBar.h"

#include "runtime/display/Stage.h"
#include "runtime/timeline/Document.h"
#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(BottomMenuBar, "Meny");

BottomMenuBar::BottomMenuBar() { addFrameScript(1, [this] { layOut(); }); }

void BottomMenuBar::layOut() {
    // The stage's size; a bar that is not on the stage yet lays itself out for the document's stage.
    double W = 400, H = 700;
    if (auto s = stage()) {
        W = s->stageWidth();
        H = s->stageHeight();
    } else if (auto doc = rt::Document::current()) {
        W = doc->stage().width;
        H = doc->stage().height;
    }
    auto bc = this->bc();
    auto btn1 = this->btn1();
    auto btn2 = this->btn2();
    auto btn3 = this->btn3();
    auto btnOur = this->btnOur();
    // If any part is missing, the bar keeps the document's placement and no button is wired.
    if (!bc || !btn1 || !btn2 || !btn3 || !btnOur) return;

    for (auto& b : {btn1, btn2, btn3}) b->setWidth(W / 3);
    bc->setWidth(W);
    // One pixel between neighbours.
    btn1->setX(0);
    // With W 300 the buttons are 100 wide and sit at x 0, 101 and 202.
    btn2->setX(W / 3 + 1);
    btn3->setX(2 * W / 3 + 2);
    bc->setX(0);
    // Each button's bottom edge meets the stage bottom, whatever its own height.
    for (auto& b : {btn1, btn2, btn3}) b->setY(H - b->height());

    auto centreOn = [this](const char* label, const rt::MovieClipPtr& btn) {
        auto l = getChildByName(label);
        if (!l) return;
        l->setX(btn->x() + btn->width() * 0.5);
        l->setY(btn->y() + btn->height() * 0.5);
        // A tap on a label reaches the button under it.
        l->setMouseEnabled(false);
    };
    centreOn("btn_more", btn1);
    centreOn("btn_rate", btn2);
    centreOn("btn_quit", btn3);

    btn1->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &BottomMenuBar::openMore);
    btn2->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &BottomMenuBar::rateGame);
    btn3->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &BottomMenuBar::quit);

    // The strip sits one pixel above btn1 and the background one more above the strip; with H 700,
    // buttons 60 high and a strip 40 high: btn1 y 640, strip y 599, background y 598, height 100.
    bc->setHeight(btn1->height() + btnOur->height());
    btnOur->setX(0);
    btnOur->setWidth(W);
    btnOur->setY(btn1->y() - btnOur->height() - 1);
    bc->setY(btnOur->y() - 1);
    if (auto l = getChildByName("btn_moreOur")) {
        l->setX(W * 0.5);
        l->setY(btnOur->y() + btnOur->height() * 0.5);
        l->setMouseEnabled(false);
    }
}

// With no root above the bar, the press does nothing.
void BottomMenuBar::openMore(rt::Event* e) { HostLink::call(*this, "showMoreGames", {HostLink::pressed(e)}); }

void BottomMenuBar::rateGame(rt::Event* e) { HostLink::call(*this, "rate", {HostLink::pressed(e)}); }

// The root has no `exitApp`: the call does nothing.
void BottomMenuBar::quit(rt::Event* e) { HostLink::call(*this, "exitApp", {HostLink::pressed(e)}); }

}  // namespace lark

#include "shared/widgets/bc_extra_2098.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(bc_extra_2098);

bc_extra_2098::bc_extra_2098() : rt::MovieClip("bc_extra_2098") {
    method("rateMe", [this](const rt::Args&) {
        rateMe(nullptr);
        return rt::Value();
    });
    method("closeMe", [this](const rt::Args&) {
        closeMe(nullptr);
        return rt::Value();
    });
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(2, [this] { frame2(); });
}

void bc_extra_2098::frame1() {
    if (auto b = child<rt::MovieClip>("btnLater"))
        b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &bc_extra_2098::closeMe);
    if (auto b = child<rt::MovieClip>("btnRate"))
        b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &bc_extra_2098::rateMe);
    stop();
}

void bc_extra_2098::frame2() {
    if (auto b = child<rt::MovieClip>("btnClose"))
        b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &bc_extra_2098::closeMe);
}

void bc_extra_2098::rateMe(rt::Event* e) {
    HostLink::call(*this, "rate", {HostLink::pressed(e)});
    gotoAndStop(rt::Value(2));
}

// Only moved aside: the panel keeps its frame and stays visible.
void bc_extra_2098::closeMe(rt::Event*) { HostLink::rootField(*this, "dialog").set("x", rt::Value(OFF_STAGE_X)); }

}  // namespace lark

/*
 * Wires the rate panel's release buttons frame by frame: Rate calls the root's rate and turns to
 * the thanks frame, while Later and Close only move the root's dialog off stage.
 */
#include "shared/widgets/RatePanel.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(RatePanel, "bc_extra_2098");

RatePanel::RatePanel() {
    addFrameScript(kQuestion, [this] { wireQuestion(); });
    addFrameScript(kThanks, [this] { wireThanks(); });
}

void RatePanel::wireQuestion() {
    if (auto b = btnLater()) b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &RatePanel::closeMe);
    if (auto b = btnRate()) b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &RatePanel::rateMe);
    stop();
}

void RatePanel::wireThanks() {
    if (auto b = btnClose()) b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &RatePanel::closeMe);
}

void RatePanel::rateMe(rt::Event* e) {
    HostLink::call(*this, "rate", {HostLink::pressed(e)});
    // The root call comes before the page turn; with no root, only the page turns, and entering
    // frame 2 runs its script, which wires Close.
    gotoAndStop(kThanks);
}

// Only moved aside: the panel keeps its frame and stays visible.
void RatePanel::closeMe(rt::Event*) { HostLink::rootField(*this, "dialog").set("x", rt::Value(OFF_STAGE_X)); }

}  // namespace lark

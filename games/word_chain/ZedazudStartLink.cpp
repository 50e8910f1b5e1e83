/*
 * Binds the start-link symbol: the clip halts on its resting frame, and its start frame asks the
 * root for a game with no button, then halts.
 */
#include "games/word_chain/ZedazudStartLink.h"

#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(ZedazudStartLink, "Symbol71_548");

ZedazudStartLink::ZedazudStartLink() : rt::MovieClip("Symbol71_548") {
    addFrameScript(kRest, [this] { stop(); });
    addFrameScript(kStart, [this] { startFromRoot(); });
}

void ZedazudStartLink::startFromRoot() {
    if (auto* root = MainTimeline::of(*this)) root->startGame(nullptr);
    stop();
}

}  // namespace lark

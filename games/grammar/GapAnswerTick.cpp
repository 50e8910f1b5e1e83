/*
 * Registers the tick clip under its symbol and hooks two frame scripts: the resting frame stops,
 * and the last frame asks its game whether to hold there.
 */
#include "games/grammar/GapAnswerTick.h"

#include "games/grammar/GapSentenceGame.h"

namespace lark {

RT_SYMBOL_AS(GapAnswerTick, "Kopieg59_Symbol6copy4_art_1745");

GapAnswerTick::GapAnswerTick() {
    addFrameScript(kResting, [this] { stop(); });
    addFrameScript(kLast, [this] { holdOrRewind(); });
}

void GapAnswerTick::holdOrRewind() {
    auto game = host<GapSentenceGame>();
    if (game && game->allow) gotoAndStop(rt::Value(kResting));
    else stop();
}

}  // namespace lark

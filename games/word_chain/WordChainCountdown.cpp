/*
 * Starts the host's board when the countdown reaches its start frame, then holds the countdown on
 * that frame.
 */
#include "games/word_chain/WordChainCountdown.h"

#include "games/word_chain/WordChainBoard.h"
#include "games/word_chain/WordChainHost.h"

namespace lark {

RT_SYMBOL_AS(WordChainCountdown, "Symbol_eevrywhere_1443");

WordChainCountdown::WordChainCountdown() : WordChainCountdown("Symbol_eevrywhere_1443") {}

WordChainCountdown::WordChainCountdown(const std::string& symbol) : rt::MovieClip(symbol) {
    addFrameScript(kStartFrame, [this] { startBoard(); });
}

void WordChainCountdown::startBoard() {
    // Without a host or a board child nothing starts, but the countdown still stops.
    if (auto h = host<WordChainHost>())
        if (auto board = h->game()) board->Main();
    stop();
}

}  // namespace lark

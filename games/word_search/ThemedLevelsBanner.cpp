#include "games/word_search/ThemedLevelsBanner.h"

#include "games/word_search/ThemedLevelsGame.h"

namespace lark {

RT_SYMBOL_AS(ThemedLevelsBanner, "Symbol16_ftw_1541");

ThemedLevelsBanner::ThemedLevelsBanner() {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(kRestFrame, [this] { stop(); });
}

void ThemedLevelsBanner::frame1() {
    auto game = host<ThemedLevelsGame>();
    auto field = tf();
    // A block other than the four keeps the document's text.
    if (!game || !field || !(game->gameMode >= 1 && game->gameMode <= 4)) return;
    field->setText("LEVEL " + ThemedLevelsGame::counterText(game->gameMode, game->level));
}

}  // namespace lark

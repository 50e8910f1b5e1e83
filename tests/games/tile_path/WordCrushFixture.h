// Game 1 on the real document: its host on root frame "g1", the board inside it, a board painted with exact
// colours and letters, and the count-down intro run to its end.
#pragma once

#include <string>

#include "games/tile_path/WordCrushGame.h"
#include "games/tile_path/WordCrushHost.h"
#include "shared/clips/TileCrush.h"
#include "tests/games/tile_path/TilePathFixture.h"

namespace lark::test {

class WordCrushFixture : public TilePathFixture {
protected:
    void enter(const std::map<std::string, std::string>& stores = {}) {
        enterGame(1, stores);
        bind();
    }
    void bind() {
        host = root->child<WordCrushHost>("game");
        ASSERT_NE(host, nullptr);
        game = host->game();
        ASSERT_NE(game, nullptr);
    }
    // Until the intro has started the clock.
    void untilStarted() {
        for (int i = 0; i < 200 && !game->tmLimit; ++i) player.frames(1);
        ASSERT_TRUE(game->tmLimit);
    }
    // A board on which no three touching tiles share a colour, so only the paths a test paints chain.
    void paintQuiet() {
        for (int col = 0; col < 6; ++col)
            for (int row = 0; row < 9; ++row) setKind(*game, col, row, 1 + col % 2 + 2 * (row % 2));
    }
    void paint(const std::vector<std::pair<int, int>>& cells, int colour) {
        for (auto [col, row] : cells) setKind(*game, col, row, colour);
    }
    // A revealed tile showing `letter` (or a bonus text, with no letter).
    void reveal(int col, int row, const std::string& letter, const std::string& bonus = "") {
        auto tile = crush(col, row);
        tile->set("chosen", rt::Value(true));
        tile->bc()->setVisible(false);
        tile->tf_letter()->setText(letter);
        tile->tf_bonus()->setText(bonus);
    }
    std::shared_ptr<TileCrush> crush(int col, int row) {
        auto rec = game->at(col, row);
        return rec ? std::dynamic_pointer_cast<TileCrush>(rec->tile) : nullptr;
    }
    static std::vector<std::pair<int, int>> column(int col, int fromRow, int toRow) {
        std::vector<std::pair<int, int>> cells;
        for (int row = fromRow; row <= toRow; ++row) cells.emplace_back(col, row);
        return cells;
    }
    std::string popup(const char* field) { return text(std::string("game.mcScore.") + field); }
    void submit() { player.press("game.game.btnSub"); }
    double shownScore() { return rt::stringToNumber(text("game.game.tf_score")); }

    std::shared_ptr<WordCrushHost> host;
    std::shared_ptr<WordCrushGame> game;
};

}  // namespace lark::test

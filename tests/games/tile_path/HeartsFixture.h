// THE HEARTS on the real document: games 31 to 33 on their root frames with the mode banner, the intro run
// to the board, boards painted with exact colours.
#pragma once

#include "games/tile_path/HeartsBanner.h"
#include "games/tile_path/HeartsGame.h"
#include "tests/games/tile_path/TilePathFixture.h"

namespace lark::test {

class HeartsFixture : public TilePathFixture {
protected:
    void enter(int game, const std::map<std::string, std::string>& stores = {}) {
        enterGame(game, stores);
        bind();
    }
    void bind() {
        game = root->child<HeartsGame>("game");
        banner = root->child<HeartsBanner>("lvlInfo");
        ASSERT_NE(game, nullptr);
        ASSERT_NE(banner, nullptr);
    }
    // Until the intro bar has run and the board is set up.
    void untilPlay() {
        for (int i = 0; i < 100 && game->currentFrame() != HeartsGame::kPlay; ++i) player.frames(1);
        ASSERT_EQ(game->currentFrame(), HeartsGame::kPlay);
    }
    // No two touching hearts (sides or corners) share a colour.
    static int quietColour(int col, int row) { return 1 + col % 2 + 2 * (row % 2); }
    void paintQuiet() {
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 5; ++row) setKind(*game, col, row, quietColour(col, row));
    }
    void paint(const std::vector<std::pair<int, int>>& cells, int colour) {
        for (auto [col, row] : cells) setKind(*game, col, row, colour);
    }
    static int parkedTiles(const TilePathGame& g) {
        int n = 0;
        for (const auto& column : g.tileVector)
            for (const auto& rec : column) n += rec && g.isParked(*rec->tile);
        return n;
    }
    double shownScore() { return rt::stringToNumber(text("game.tf_score")); }

    std::shared_ptr<HeartsGame> game;
    std::shared_ptr<HeartsBanner> banner;
};

}  // namespace lark::test

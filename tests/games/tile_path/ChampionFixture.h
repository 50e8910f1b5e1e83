// The champion play screen in its real container (`ws_fairly_tch_1456`, of the word search games) on the
// root frames "g70" to "g75" of the real document: the container picks the board of the game number, and the
// play screen reads its letters, bonus positions, background choice and completion panel from it. Tests that
// need a board they can clear word by word letter the built board anew (see `letterClearingBoard`).
#pragma once

#include <string>

#include "games/tile_path/ChampionGridGame.h"
#include "games/word_search/ChampionContainer.h"
#include "runtime/value/Strings.h"
#include "shared/clips/TileChamp.h"
#include "shared/letters/LetterPointsTable.h"
#include "tests/games/tile_path/TilePathFixture.h"

namespace lark::test {

class ChampionFixture : public TilePathFixture {
protected:
    // The boards of games 70 and 75 (letters column by column, eleven to a column).
    static constexpr const char* kBoard70 =
        "UESONSLDEESVIORMOASRIEIGNYOCISEAOMARCOYTTUOAOEAYYANWCOLCTPIERUSLEIURBRTTAFODE";
    static constexpr const char* kBoard75 =
        "NORACIOSASTUTPETTRAPONNSOIESPLRICOHTUNEAHHEREHQSIAEIELEWRVIRHOHLTFHMNRNOAOMFI";
    // Each column of the clearing board, read top down: TEA, SEAT, SEAT from the bottom clear it.
    static constexpr const char* kClearingColumn = "SEATSEATTEA";

    // Boots to the menu and enters a champion game's frame straight.
    void enter(int gameNumber, const std::map<std::string, std::string>& stores = {}) {
        enterGame(gameNumber, stores);
        level = root->child<ChampionContainer>("game");
        ASSERT_NE(level, nullptr);
        game = level->child<ChampionGridGame>("game");
        ASSERT_NE(game, nullptr);
    }

    // Letters every built tile with its column's letter of kClearingColumn (lower case if asked), its points
    // taken from the letter in capitals, and no bonus factor: a board of seven equal columns.
    void letterClearingBoard(bool lowerCase = false) {
        for (int col = 0; col < game->fieldWidth; ++col)
            for (int row = 0; row < game->fieldHeight; ++row) {
                const std::string capital(1, kClearingColumn[row]);
                const std::string letter = lowerCase ? rt::str::toLowerCase(capital) : capital;
                auto tile = std::dynamic_pointer_cast<TileChamp>(game->at(col, row)->tile);
                ASSERT_NE(tile, nullptr);
                tile->tf_letter()->setText(letter);
                tile->set("letter", rt::Value(letter));
                tile->set("point", rt::Value(LetterPointsTable::english().points(capital)));
                tile->set("numcombo", rt::Value(1));
                tile->combo()->gotoAndStop(rt::Value(1));
            }
    }

    std::string letterAt(int col, int row) { return game->at(col, row)->tile->get("letter").toString(); }
    double factorAt(int col, int row) { return game->at(col, row)->tile->get("numcombo").toNumber(); }
    int comboFrame(int col, int row) {
        return std::dynamic_pointer_cast<rt::MovieClip>(game->at(col, row)->tile->getChildByName("combo"))
            ->currentFrame();
    }
    int markFrame(int col, int row) {
        return std::dynamic_pointer_cast<rt::MovieClip>(game->at(col, row)->tile->getChildByName("mark"))
            ->currentFrame();
    }
    rt::MovieClipPtr background() { return level->bc(); }
    rt::Value storedBackground() { return level->sopicc->data()->get("bc_champ"); }
    double shownScore() { return rt::stringToNumber(text("game.game.tf_score")); }

    std::shared_ptr<ChampionContainer> level;
    std::shared_ptr<ChampionGridGame> game;
};

}  // namespace lark::test

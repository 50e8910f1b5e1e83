// Games 68 and 5 on the real document: known letters laid on the tiles, words spelt by pressing the tiles
// that carry their letters, and the tick pressed.
#pragma once

#include <string>

#include "games/letter_building/WordBuilderGame.h"
#include "tests/games/letter_building/LetterBuildingFixture.h"

namespace lark::test {

class WordBuilderFixture : public LetterBuildingFixture {
public:
    // The path of the game clip on the root ("game" for 68, "game5" for 5).
    std::string path;

    std::shared_ptr<WordBuilderGame> board() const {
        return std::dynamic_pointer_cast<WordBuilderGame>(player.find(path));
    }
    // Letters on the tiles L1.., in order.
    void lay(const std::string& letters) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            auto t = board()->tile(static_cast<int>(i) + 1);
            t->child<rt::TextField>("tf_letter")->setText(letters.substr(i, 1));
            t->set("point", rt::Value(WordBuilderGame::getPoints(letters.substr(i, 1))));
        }
    }
    // Presses, letter by letter, the first tile in the row that carries it, and lets the tiles land.
    void spell(const std::string& word) {
        for (char c : word) {
            int hit = 0;
            for (int i = 1; i <= board()->tiles() && !hit; ++i) {
                auto t = board()->tile(i);
                if (WordBuilderGame::inRow(*t) && WordBuilderGame::letterOf(t) == std::string(1, c)) hit = i;
            }
            ASSERT_NE(hit, 0) << word;
            player.press(path + ".L" + std::to_string(hit));
        }
        player.wait(200);
    }
    void tick() {
        player.press(path + ".mcTick");
        player.wait(300);
    }
    double tickAlpha() const { return board()->mcTick()->alpha(); }
};

}  // namespace lark::test

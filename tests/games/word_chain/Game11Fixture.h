// Game 11 on the real document: the board `game` stands on the root's frame, with no host.
#pragma once

#include "games/word_chain/ZedazudBoard.h"
#include "tests/games/word_chain/WordChainFixture.h"

namespace lark::test {

class Game11Fixture : public WordChainFixture {
public:
    void bind() {
        board = root->child<ZedazudBoard>("game");
        ASSERT_NE(board, nullptr);
    }
    void start() {
        enter(11);
        bind();
        untilBuilt(board);
    }
    // A colour for a cell: its face and its `barva`.
    static void colour(ZedazudBoard& b, int col, int row, int c) {
        auto cell = b.cell(col, row);
        cell->setBarva(c);
        if (auto bc = cell->tile->child<rt::MovieClip>("bc")) bc->gotoAndStop(rt::Value(c));
    }
    // Every cell a colour of its own (by column and row), so no path has a combo unless coloured.
    static void stripes(ZedazudBoard& b) {
        for (int i = 0; i < b.fieldWidth; ++i)
            for (int j = 0; j < b.fieldHeight; ++j)
                if (b.cell(i, j)) colour(b, i, j, 1 + (i + j) % 4);
    }
    std::string shownScore() { return board->tf_score()->text(); }
    std::string preview() { return board->mcScore()->child<rt::TextField>("tf_word")->text(); }
    std::string previewPoints() { return board->mcScore()->child<rt::TextField>("tf_score")->text(); }
    // Lets every leaving tile go and the board refill.
    void untilSettled() {
        for (int i = 0; i < 200 && board->exitsInFlight() > 0; ++i) player.frames(1);
        ASSERT_EQ(board->exitsInFlight(), 0u);
        player.wait(300);
    }
    int offBoard() const {
        int n = 0;
        for (int i = 0; i < board->fieldWidth; ++i)
            for (int j = 0; j < board->fieldHeight; ++j)
                n += board->cell(i, j)->tile->x() >= WordChainBoard::kParkedOffset ? 1 : 0;
        return n;
    }

    std::shared_ptr<ZedazudBoard> board;
};

}  // namespace lark::test

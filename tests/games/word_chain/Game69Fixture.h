// Game 69 on the real document: its host `game69` on the root and the board `game69.game`.
#pragma once

#include "games/word_chain/WordsEverywhereBoard.h"
#include "games/word_chain/WordsEverywhereHost.h"
#include "tests/games/word_chain/WordChainFixture.h"

namespace lark::test {

class Game69Fixture : public WordChainFixture {
public:
    void bind() {
        host = root->child<WordsEverywhereHost>("game69");
        ASSERT_NE(host, nullptr);
        board = std::dynamic_pointer_cast<WordsEverywhereBoard>(host->game());
        ASSERT_NE(board, nullptr);
    }
    void start() {
        enter(69);
        bind();
        untilBuilt(board);
    }
    std::string total() { return host->tf_total()->text(); }
    std::string banner() { return host->mcBonus()->child<rt::TextField>("tf_extra")->text(); }

    std::shared_ptr<WordsEverywhereHost> host;
    std::shared_ptr<WordsEverywhereBoard> board;
};

}  // namespace lark::test

// Game 4 on the real document: its host `game4` on the root and the board `game4.game`.
#pragma once

#include "games/word_chain/WordConnectHost.h"
#include "tests/games/word_chain/WordChainFixture.h"

namespace lark::test {

class Game4Fixture : public WordChainFixture {
public:
    void bind() {
        host = root->child<WordConnectHost>("game4");
        ASSERT_NE(host, nullptr);
        board = host->game();
        ASSERT_NE(board, nullptr);
    }
    void start(bool relax = false) {
        enter(4, relax);
        bind();
        untilBuilt(board);
    }
    // Letters on a path whose tiles have four different colours (no same-colour bonus).
    void word(const Cells& cells, const std::string& letters) {
        spell(*board, cells, letters);
        for (std::size_t i = 0; i < cells.size(); ++i) paint(*board, cells[i].first, cells[i].second, 1 + i % 4);
    }
    std::string total() { return host->tf_total()->text(); }
    std::string shownTime() { return host->tf_time()->text(); }
    double seconds() const { return board->time->value(); }

    std::shared_ptr<WordConnectHost> host;
    std::shared_ptr<WordChainBoard> board;
};

}  // namespace lark::test

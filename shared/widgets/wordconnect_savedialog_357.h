// The saved-game question of the word-connect game (game 4). Its save counts under `wordconnect_score`.
// New game uncovers
// the board (the grandparent's `blocker`) before it writes the store, and starts the level banner
// (`lvlInfo`) last; the banner starts the game through the host's `Main()` when it has played.
#pragma once

#include "shared/widgets/SaveGameDialog.h"

namespace lark {

class wordconnect_savedialog_357 : public SaveGameDialog {
public:
    wordconnect_savedialog_357() : wordconnect_savedialog_357("wordconnect_savedialog_357", "wordconnect_score") {}
    void newGame(rt::Event* e = nullptr) override;
    std::string className() const override { return "wordconnect_savedialog_357"; }

protected:
    // The same dialog on another symbol and score key (the words-everywhere game's copy).
    wordconnect_savedialog_357(const std::string& symbol, const std::string& scoreKey);
    void startAfresh() override;
    rt::Value grandparent() const;
};

}  // namespace lark

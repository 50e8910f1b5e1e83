// The saved-game question of the word-connect game (game 4). Its save counts under `wordconnect_score`,
// a key shared with game 69, so New game here also discards a position that game saved. New game uncovers
// the board (the grandparent's `blocker`) before it writes the store, and starts the level banner
// (`lvlInfo`) last; the banner starts the game through the host's `Main()` when it has played.
#pragma once

#include "shared/widgets/SaveGameDialog.h"

namespace lark {

class wordconnect_savedialog_357 : public SaveGameDialog {
public:
    wordconnect_savedialog_357() : wordconnect_savedialog_357("wordconnect_savedialog_357") {}
    void newGame(rt::Event* e = nullptr) override;
    std::string className() const override { return "wordconnect_savedialog_357"; }

protected:
    // The same dialog on another symbol (the words-everywhere game's copy).
    explicit wordconnect_savedialog_357(const std::string& symbol);
    void startAfresh() override;
    rt::Value grandparent() const;
};

}  // namespace lark

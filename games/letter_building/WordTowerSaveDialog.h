// Symbol `WORDTOWER_savedialog_1123`: the continue-or-new dialog of game 52 (`dialogSave`), one of the
// saved-game dialogs. Continue (`btn1`) hides it and resumes the stored tower (the game's `saved` true, then
// its `loadGame`); New game (`btn2`) hides it, sets the stored tower's score to 0 and flushes the store, shows
// the root's mute button again and starts a fresh tower (`saved` false, then `generateFirst`). The game's
// flag is set before the game is called, since the game reads it while it builds the board.
#pragma once

#include "shared/widgets/SaveGameDialog.h"

namespace lark {

class WordTowerSaveDialog : public SaveGameDialog {
public:
    WordTowerSaveDialog();

    void loadGame(rt::Event* e = nullptr);
    void newGame(rt::Event* e = nullptr) override;

protected:
    void startAfresh() override;

private:
    void wireButtons();
};

}  // namespace lark

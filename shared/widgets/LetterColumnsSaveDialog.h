// Symbol `mcSaveDialog_441`: the saved-game question of the rising-letter-columns game (game 7); its save
// counts under `score11`. New game restarts the host through `initGame()`, which builds a fresh board once
// `playSave` is 0.
#pragma once

#include "shared/widgets/SaveGameDialog.h"

namespace lark {

class LetterColumnsSaveDialog : public SaveGameDialog {
public:
    LetterColumnsSaveDialog();

protected:
    void startAfresh() override;
};

}  // namespace lark

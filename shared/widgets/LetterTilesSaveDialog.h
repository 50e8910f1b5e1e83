// Symbol `saveDialog2_529`: the saved-game question of the letter-tiles game (game 11; its save counts under
// `score7`), which doubles as the game's exit menu. Frame 1 is the question and stops there; the root's
// `showZedazudOptions` shows frame 2: save and leave (`btnSave`, the host's `saveGame`; shown only once the
// host's score is above 0, since a save at 0 leaves nothing to resume), end the game
// (`btnEnd`, the root's `exitGame`) and back to the game (`btnExit`, on release: the panel hides and stays on
// frame 2).
#pragma once

#include "shared/widgets/SaveGameDialog.h"

namespace lark {

class LetterTilesSaveDialog : public SaveGameDialog {
public:
    enum Frame { kQuestion = 1, kExitMenu = 2 };

    LetterTilesSaveDialog();

    rt::MovieClipPtr btnSave() const { return child<rt::MovieClip>("btnSave"); }  // save and leave
    rt::MovieClipPtr btnEnd() const { return child<rt::MovieClip>("btnEnd"); }    // end the game
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }  // back to the game

    // Wires the exit menu's three buttons (frame 2).
    void wireExitMenu();
    void hideMe(rt::Event* e = nullptr);

protected:
    void startAfresh() override;
    void afterWiringAnswers() override { stop(); }
};

}  // namespace lark

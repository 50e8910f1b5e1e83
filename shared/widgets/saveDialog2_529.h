// The saved-game question of the letter-tiles game (game 11; its save counts under `score7`), which doubles
// as the game's exit menu. Frame 1 is the question and stops there; the root's `showZedazudOptions` shows
// frame 2: save and leave (`btnSave`, the host's `saveGame`; shown only once the host's score is above 0,
// since a save at 0 leaves nothing to resume), end the game (`btnEnd`, the root's
// `exitGame`) and back to the game (`btnExit`, on release: the panel hides and stays on frame 2).
#pragma once

#include "shared/widgets/SaveGameDialog.h"

namespace lark {

class saveDialog2_529 : public SaveGameDialog {
public:
    saveDialog2_529();
    void frame2();
    void hideMe(rt::Event* e = nullptr);
    std::string className() const override { return "saveDialog2_529"; }

protected:
    void startAfresh() override;
    void afterFrame1() override { stop(); }
};

}  // namespace lark

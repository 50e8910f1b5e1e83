// The saved-game question of the word-connect games, serving two symbols (their "class" in the document):
// `wordconnect_savedialog_357` of word connect (game 4), whose save counts under `wordconnect_score`, and
// `wordconnect_savedialog_eevrywhere_1440` of words everywhere (game 69), whose save counts under
// `everywhere_score`: each game keeps its own save, and New game in either discards only that game's. New
// game uncovers the board (the grandparent's `blocker`) before it writes the store, and starts the level
// banner (`lvlInfo`) last; the banner starts the game through the host's `Main()` when it has played.
#pragma once

#include "shared/widgets/SaveGameDialog.h"

namespace lark {

class WordConnectSaveDialog : public SaveGameDialog {
public:
    WordConnectSaveDialog();
    void newGame(rt::Event* e = nullptr) override;

protected:
    void startAfresh() override;
    // The host's parent, the game clip that holds the cover and the level banner.
    rt::Value grandparent() const;
};

}  // namespace lark

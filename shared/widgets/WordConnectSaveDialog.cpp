/*
 * Serves one class for both word-connect save symbols. The constructor picks the score key by
 * symbol name, and New game hides the dialog, uncovers the board, calls discardSave and sets the
 * host's `playSave` to 0 before it starts the level banner.
 */
#include "shared/widgets/WordConnectSaveDialog.h"

namespace lark {

RT_SYMBOL(WordConnectSaveDialog);

WordConnectSaveDialog::WordConnectSaveDialog() : SaveGameDialog("wordconnect_score") {
    if (symbolName() == "wordconnect_savedialog_eevrywhere_1440") setScoreKey("everywhere_score");
}

rt::Value WordConnectSaveDialog::grandparent() const {
    auto p = parent();
    auto g = p ? p->parent() : nullptr;
    return g ? rt::Value(g) : rt::Value();
}

void WordConnectSaveDialog::newGame(rt::Event*) {
    setVisible(false);
    grandparent().get("blocker").set("visible", rt::Value(false));
    discardSave();
    host().set("playSave", rt::Value(0));
    startAfresh();
}

void WordConnectSaveDialog::startAfresh() { grandparent().get("lvlInfo").call("gotoAndPlay", {rt::Value(2)}); }

}  // namespace lark

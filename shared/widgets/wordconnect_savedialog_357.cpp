/*
 * Implements New game for the word-connect save dialog: it hides itself, hides the grandparent's
 * `blocker`, discards the save, sets the host's `playSave` to 0 and then plays the grandparent's
 * `lvlInfo` from frame 2.
 */
#include "shared/widgets/wordconnect_savedialog_357.h"

namespace lark {

RT_SYMBOL(wordconnect_savedialog_357);

wordconnect_savedialog_357::wordconnect_savedialog_357(const std::string& symbol, const std::string& scoreKey)
    : SaveGameDialog(symbol, scoreKey) {}

rt::Value wordconnect_savedialog_357::grandparent() const {
    auto p = parent();
    auto g = p ? p->parent() : nullptr;
    return g ? rt::Value(g) : rt::Value();
}

void wordconnect_savedialog_357::newGame(rt::Event*) {
    setVisible(false);
    grandparent().get("blocker").set("visible", rt::Value(false));
    discardSave();
    host().set("playSave", rt::Value(0));
    startAfresh();
}

void wordconnect_savedialog_357::startAfresh() { grandparent().get("lvlInfo").call("gotoAndPlay", {rt::Value(2)}); }

}  // namespace lark

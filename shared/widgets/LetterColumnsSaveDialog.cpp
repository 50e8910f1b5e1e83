/*
 * Binds the shared save question to the `score11` key and restarts through the host's initGame.
 */
#include "shared/widgets/LetterColumnsSaveDialog.h"

namespace lark {

RT_SYMBOL_AS(LetterColumnsSaveDialog, "mcSaveDialog_441");

LetterColumnsSaveDialog::LetterColumnsSaveDialog() : SaveGameDialog("score11") {}

void LetterColumnsSaveDialog::startAfresh() { host().call("initGame", {}); }

}  // namespace lark

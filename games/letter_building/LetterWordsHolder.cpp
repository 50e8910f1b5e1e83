/*
 * Registers the holder under its symbol, exposes `words1` to scripts by name and fills it from the
 * shared dictionary on frame 1.
 */
#include "games/letter_building/LetterWordsHolder.h"

#include "shared/dictionary/Dictionary.h"

namespace lark {

RT_SYMBOL(LetterWordsHolder);

LetterWordsHolder::LetterWordsHolder() {
    exposeGetSet(
        "words1", [this] { return words1 ? rt::Value(words1->text()) : rt::Value(nullptr); },
        [this](const rt::Value& v) {
            // Null or undefined drops the list; any other value is read as list text.
            if (v.isNullish()) words1.reset();
            else words1 = std::make_shared<const WordList>(v.toString());
        });
    addFrameScript(1, [this] { takeLists(); });
}

void LetterWordsHolder::takeLists() { words1 = Dictionary::words1(); }

}  // namespace lark

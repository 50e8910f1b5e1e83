/*
 * Adds a second word list to the letter-words holder: takeLists fills it from Dictionary after the
 * base lists, and it can be read and written by name as text.
 */
#include "games/letter_building/WordsAndCardsHolder.h"

#include "shared/dictionary/Dictionary.h"

namespace lark {

RT_SYMBOL_AS(WordsAndCardsHolder, "WordsHolder_wad_1830");

WordsAndCardsHolder::WordsAndCardsHolder() {
    exposeGetSet(
        "words2", [this] { return words2 ? rt::Value(words2->text()) : rt::Value(nullptr); },
        [this](const rt::Value& v) {
            // A nullish value clears the list; any other value builds a new list from its string.
            if (v.isNullish()) words2.reset();
            else words2 = std::make_shared<const WordList>(v.toString());
        });
}

void WordsAndCardsHolder::takeLists() {
    LetterWordsHolder::takeLists();
    words2 = Dictionary::words2();
}

}  // namespace lark

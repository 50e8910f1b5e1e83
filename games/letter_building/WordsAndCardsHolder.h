// Symbol `WordsHolder_wad_1830`: the dictionary holder `words` of the words-and-cards games (94, 95). Its
// frame 1 takes both shared lists: words1 and words2 (the same list object the root's `wordbank` holds).
#pragma once

#include "games/letter_building/LetterWordsHolder.h"

namespace lark {

class WordsAndCardsHolder : public LetterWordsHolder {
public:
    WordsAndCardsHolder();

    std::shared_ptr<const WordList> words2;  // null until frame 1 (read by name as `words2`)

    void takeLists() override;
};

}  // namespace lark

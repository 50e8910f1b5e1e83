// The application's two word lists, read from the data folder once per process on first use and shared
// by every holder clip and game: nobody copies a list, everybody holds the same immutable WordList.
//   words1()        words of 2 to 28 letters, ",word," tokens joined by blanks
//   words1Holders() the copy the `words` holder clips carry: the same text with ",false," written ",FALSE,"
//   words2()        the larger list, entries joined by single commas
// A list that cannot be read is reported on standard error once and answers every lookup with false.
#pragma once

#include <memory>

#include "shared/dictionary/WordList.h"

namespace lark {

class Dictionary {
public:
    static const std::shared_ptr<const WordList>& words1();
    static const std::shared_ptr<const WordList>& words1Holders();
    static const std::shared_ptr<const WordList>& words2();
};

}  // namespace lark

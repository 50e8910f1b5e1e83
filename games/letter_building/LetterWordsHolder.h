// The words1 holder of the letter-building games, serving the symbols `WordsHolder_459` (game 9's `words`),
// `WordsHoldercopy_483` (game 10's `words`) and `_53_Symbol1_1075` (game 52's tile holder `holder`), which
// name this class in the document. Its frame 1 takes the shared words1 list itself (with ",false," as the
// list has it, unlike the holders of games 5 and 68). The games read the list through the typed member,
// never a copy; a script reading `words1` by name gets the text made into a value at that moment.
#pragma once

#include <memory>

#include "runtime/timeline/MovieClip.h"
#include "shared/dictionary/WordList.h"

namespace lark {

class LetterWordsHolder : public rt::MovieClip {
public:
    LetterWordsHolder();

    std::shared_ptr<const WordList> words1;  // null until frame 1 (read by name as `words1`)

    // Frame 1: takes the shared lists.
    virtual void takeLists();
};

}  // namespace lark

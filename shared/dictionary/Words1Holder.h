// The holder of words1 placed as the child `words` of a word-building game clip, serving the two holder
// symbols `words_386` and `words_worder_1417` (their "class" in the document). Its field `words1` is null
// until the clip's frame 1 has run and then holds the holders' copy of words1 (with ",FALSE,"). Games that
// hold the clip read the list without copying it through the typed member; a script reading the field by name
// gets the text itself, made into a value only at that moment.
#pragma once

#include <memory>

#include "runtime/timeline/MovieClip.h"
#include "shared/dictionary/WordList.h"

namespace lark {

class Words1Holder : public rt::MovieClip {
public:
    Words1Holder();

    std::shared_ptr<const WordList> words1;  // null until frame 1 (read by name as `words1`)

    // Takes the holders' shared copy of words1 (frame 1).
    void takeList();
};

}  // namespace lark

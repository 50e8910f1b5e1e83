// Symbol `wordbank_330`: the holder of words2, placed on the root as `wordbank`. Its field `words2` holds no
// value until the clip's frame 1 has run, then the shared words2 list. Games holding the clip read the list
// through the typed member; reading the field by name makes the text into a value only at that moment.
#pragma once

#include <memory>

#include "runtime/timeline/MovieClip.h"
#include "shared/dictionary/WordList.h"

namespace lark {

class Words2Holder : public rt::MovieClip {
public:
    Words2Holder();

    std::shared_ptr<const WordList> words2;  // null until frame 1 (read by name as `words2`)

    // Takes the shared words2 list (frame 1).
    void takeList();

private:
    rt::Value other_;  // an untyped field: what a script stored that is not a text (undefined at first)
};

}  // namespace lark

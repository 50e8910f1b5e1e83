// What the two `words` holder clips share: a field `words1` that is null until the clip's frame 1 has
// run and then holds the holders' copy of words1 (with ",FALSE,"). Games that hold the clip read the list
// without copying it through the typed member; a script reading the field by name gets the text itself,
// made into a value only at that moment.
#pragma once

#include <memory>
#include <string>

#include "runtime/timeline/MovieClip.h"
#include "shared/dictionary/WordList.h"

namespace lark {

class Words1Holder : public rt::MovieClip {
public:
    std::shared_ptr<const WordList> words1;  // null until frame 1

    void frame1();

protected:
    explicit Words1Holder(const std::string& symbol);
};

}  // namespace lark

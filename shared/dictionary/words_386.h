// The holder of words1 placed as the child `words` of a word-building game clip.
#pragma once

#include "shared/dictionary/Words1Holder.h"

namespace lark {

class words_386 : public Words1Holder {
public:
    words_386();
};

}  // namespace lark

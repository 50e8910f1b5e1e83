// Symbol `g59_mcwords_1214`: game 58's word review, the game's `mcWords`: the game appends every word it shows
// to `tf_words`; the panel's close button (on release) puts it back out of view.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SpellingFastWordReview : public rt::MovieClip {
public:
    SpellingFastWordReview();
    rt::MovieClipPtr btnOver() const { return child<rt::MovieClip>("btnOver"); }
    rt::TextFieldPtr tf_words() const { return child<rt::TextField>("tf_words"); }  // one shown word a line

    void wireClose();  // frame 1
    void closeWords(rt::Event& e);

    static constexpr double kHiddenY = -3000;
};

}  // namespace lark

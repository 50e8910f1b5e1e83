// Game 58's word review, the game's `mcWords`: the game appends every word it shows to `tf_words`; the
// panel's close button (on release) puts it back out of view.
#pragma once

#include <string>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class g59_mcwords_1214 : public rt::MovieClip {
public:
    g59_mcwords_1214();
    void frame1();
    void closeWords(rt::Event& e);

    static constexpr double kHiddenY = -3000;

    std::string className() const override { return "g59_mcwords_1214"; }
};

}  // namespace lark

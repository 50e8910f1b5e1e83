// What game 58's two result panels share: both wire, on press, `btnNext` to send the game to the frame that
// starts the following level ("next" after a completed level, "repeat" after a failed one), `btnReview` to
// bring the game's word review into view and `btnOver` to the game's `exit`. Both lie out of view until the
// game moves them to x 0.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SpellingFastResultPanel : public rt::MovieClip {
public:
    // `nextLabel`: the game's label `btnNext` leads to.
    explicit SpellingFastResultPanel(std::string nextLabel);
    rt::MovieClipPtr btnNext() const { return child<rt::MovieClip>("btnNext"); }
    rt::MovieClipPtr btnReview() const { return child<rt::MovieClip>("btnReview"); }
    rt::MovieClipPtr btnOver() const { return child<rt::MovieClip>("btnOver"); }
    rt::TextFieldPtr tf_level() const { return child<rt::TextField>("tf_level"); }  // what the game writes

    void wireButtons();            // frame 1
    void goNext(rt::Event& e);     // `btnNext`: the game goes to the next label
    void showWords(rt::Event& e);  // `btnReview`: the game's word review comes into view

    // Where the review panel stands, in the game's coordinates, while it is shown.
    static constexpr double kReviewShownY = -330;

private:
    std::string nextLabel_;
};

}  // namespace lark

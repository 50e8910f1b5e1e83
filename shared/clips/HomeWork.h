// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// One challenge of the challenges list: `bc` frame 1 open, frame 2 finished.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class HomeWork : public rt::MovieClip {
public:
    HomeWork();

    // The face: its look (colour, state) chosen by frame.
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr btnGo() const { return child<rt::MovieClip>("btnGo"); }
    rt::MovieClipPtr btnRemove() const { return child<rt::MovieClip>("btnRemove"); }
    rt::TextFieldPtr tf_game() const { return child<rt::TextField>("tf_game"); }
    rt::TextFieldPtr tf_id() const { return child<rt::TextField>("tf_id"); }
    rt::TextFieldPtr tf_points() const { return child<rt::TextField>("tf_points"); }
    rt::TextFieldPtr tf_reward() const { return child<rt::TextField>("tf_reward"); }
};

}  // namespace lark

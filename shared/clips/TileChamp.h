// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A letter tile of the champion grids: `combo` shows a factor-2 (frame 2) or factor-3 (frame 3) tile, `mark`
// (frame 2) a tile of the path, whose `bc` turns green (frame 2) on an accepted word.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class TileChamp : public rt::MovieClip {
public:
    TileChamp();

    rt::MovieClipPtr combo() const { return child<rt::MovieClip>("combo"); }
    rt::MovieClipPtr mark() const { return child<rt::MovieClip>("mark"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
};

}  // namespace lark

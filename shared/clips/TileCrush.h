// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A tile of word crush: frames 1 to 4 are the colours of the cover `bc`, which turns about the tile's centre
// and is hidden to reveal the letter; `tick` marks a selected tile.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class TileCrush : public rt::MovieClip {
public:
    TileCrush();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr bonus() const { return child<rt::MovieClip>("bonus"); }
    rt::TextFieldPtr tf_bonus() const { return child<rt::TextField>("tf_bonus"); }
    rt::TextFieldPtr tf_letter() const { return child<rt::TextField>("tf_letter"); }
    rt::MovieClipPtr tick() const { return child<rt::MovieClip>("tick"); }

    std::string className() const override { return "TileCrush"; }
};

}  // namespace lark

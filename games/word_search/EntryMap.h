// Linkage clip `EntryMap`: one row of game 42's puzzle list, created by name. Its children are `bc` (left as
// placed), `bcc` (row colour, frames 1 to 5), `done` (1 unsolved, 2 solved), `tf_category` (HTML text) and
// `tf_date`; the list writes the puzzle's `mapCode` and `id` on it as properties of its own.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class EntryMap : public rt::MovieClip {
public:
    EntryMap();
};

}  // namespace lark

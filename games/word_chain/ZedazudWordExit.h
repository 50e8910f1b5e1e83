// One accepted word of zedazud on its way off the board: its letters, combo, length and points as they were
// at its release, the tiles still waiting to leave, and how many have left. Each word keeps its own counts,
// so a word released while another is still leaving neither skips nor triggers the other's refill.
#pragma once

#include <string>
#include <vector>

#include "runtime/timeline/MovieClip.h"

namespace lark {

struct ZedazudWordExit {
    std::string word;
    double combo = 1;
    int length = 0;
    double points = 0;
    int scheduled = 0;                       // tiles given their exit
    int done = 0;                            // tiles that have left
    std::vector<rt::MovieClipPtr> waiting;  // tiles scheduled and not yet gone
};

}  // namespace lark

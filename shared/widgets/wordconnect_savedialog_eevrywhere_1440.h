// The words-everywhere game's copy (game 69) of the word-connect question: the same answers, on that game's
// own saved score `everywhere_score`, so New game here never discards game 4's saved board.
#pragma once

#include "shared/widgets/wordconnect_savedialog_357.h"

namespace lark {

class wordconnect_savedialog_eevrywhere_1440 : public wordconnect_savedialog_357 {
public:
    wordconnect_savedialog_eevrywhere_1440()
        : wordconnect_savedialog_357("wordconnect_savedialog_eevrywhere_1440", "everywhere_score") {}
    std::string className() const override { return "wordconnect_savedialog_eevrywhere_1440"; }
};

}  // namespace lark

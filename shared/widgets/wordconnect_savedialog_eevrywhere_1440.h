// The words-everywhere game's copy (game 69) of the word-connect question: the same keys, the same answers.
// Its host hides it during set-up and never shows it again, so the player does not meet it.
#pragma once

#include "shared/widgets/wordconnect_savedialog_357.h"

namespace lark {

class wordconnect_savedialog_eevrywhere_1440 : public wordconnect_savedialog_357 {
public:
    wordconnect_savedialog_eevrywhere_1440() : wordconnect_savedialog_357("wordconnect_savedialog_eevrywhere_1440") {}
    std::string className() const override { return "wordconnect_savedialog_eevrywhere_1440"; }
};

}  // namespace lark

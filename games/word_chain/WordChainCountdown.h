// Symbol `Symbol_eevrywhere_1443`: the start countdown `lvlInfo` of a word-chain screen. It plays from its
// first frame when placed (unless the board holds it on frame 1 while the saved-game question is open); on
// frame 75, labelled "end", it starts the host's board (`Main`) and stops. The board accepts paths only
// while the countdown stands on "end". Game 69's countdown is silent.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordChainCountdown : public rt::MovieClip {
public:
    enum CountdownFrame { kStartFrame = 75 };

    WordChainCountdown();

    void startBoard();

protected:
    explicit WordChainCountdown(const std::string& symbol);
};

}  // namespace lark

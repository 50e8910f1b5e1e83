// Symbol `CC_720`: the caption of the synonym and antonym games, "SYNONYMS" on frame 1 and "ANTONYMS" on
// frame 2, chosen from the root's `gameMode` when the caption is placed: the antonym variants (games 28 to
// 30) show frame 2, every other game frame 1.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class SynonymAntonymCaption : public rt::MovieClip {
public:
    enum Frame { kSynonyms = 1, kAntonyms = 2 };
    static constexpr int kFirstAntonymGame = 28;
    static constexpr int kLastAntonymGame = 30;

    SynonymAntonymCaption();

    // Stops on the caption that suits the game being played.
    void showCaptionForGame();
};

}  // namespace lark

// Symbol `game1_310`: the frame around game 1's board (the root's `game` on "g1"). It holds the board (its
// `game`), the count-down intro `lvlInfo`, the floating score `mcScore`, the chain display `mchain`, the
// not-a-word notice `exist` and the background `podklad` with the chain bar `scaler`. Its frame 1 selects the
// board's timed variant (`gameMode` 2) and keeps a score holder; it plays the board's and the intro's sounds
// without the stored mute test (only the global volume the mute button sets silences them).
#pragma once

#include <memory>

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"
#include "shared/numbers/EncodedDigits.h"

namespace lark {

class WordCrushGame;

class WordCrushHost : public rt::MovieClip {
public:
    WordCrushHost();

    std::shared_ptr<WordCrushGame> game() const;
    rt::MovieClipPtr lvlInfo() const { return child<rt::MovieClip>("lvlInfo"); }
    rt::MovieClipPtr mcScore() const { return child<rt::MovieClip>("mcScore"); }
    rt::MovieClipPtr mchain() const { return child<rt::MovieClip>("mchain"); }
    rt::MovieClipPtr exist() const { return child<rt::MovieClip>("exist"); }
    rt::MovieClipPtr podklad() const { return child<rt::MovieClip>("podklad"); }
    rt::MovieClipPtr scaler() const;  // the chain bar, `podklad.scaler`

    rt::Value gameMode;                     // the board's variant: 2, the timed one
    std::shared_ptr<EncodedDigits> score;   // a score holder the timed variant never writes

    void frame1();
    void playSound(const rt::Value& sound, const rt::Value& volume, const rt::Value& loops = rt::Value(0),
                   const rt::Value& startTime = rt::Value(0));
};

}  // namespace lark

/*
 * Word-connect's countdown plays a level sound on each of three beat frames and, on the start
 * frame, a combo sound just before the board starts.
 */
#include "games/word_chain/WordConnectCountdown.h"

#include "shared/sounds/ComboSound.h"
#include "shared/sounds/LevelSound.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(WordConnectCountdown, "Symbol40copy2_366");

WordConnectCountdown::WordConnectCountdown() : WordChainCountdown("Symbol40copy2_366") {
    // All three beat frames share one handler and play the same sound.
    for (int f : {kFirstBeat, kSecondBeat, kThirdBeat}) addFrameScript(f, [this] { beat(); });
    addFrameScript(kStartFrame, [this] {
        if (auto* root = MainTimeline::of(*this))
            root->playSound(rt::Value(std::make_shared<ComboSound>()), rt::Value(1), rt::Value(0), rt::Value(70));
        startBoard();
    });
}

void WordConnectCountdown::beat() {
    // Without a root timeline the beat is silent.
    if (auto* root = MainTimeline::of(*this))
        root->playSound(rt::Value(std::make_shared<LevelSound>()), rt::Value(1), rt::Value(0));
}

}  // namespace lark

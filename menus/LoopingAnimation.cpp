/*
 * Registers a stop on each rest frame the symbol definition lists, if there is a definition, and a
 * jump back to kLoopStart on the last frame.
 */
#include "menus/LoopingAnimation.h"

#include "runtime/timeline/Document.h"

namespace lark {

RT_SYMBOL(LoopingAnimation);

LoopingAnimation::LoopingAnimation() {
    if (const rt::SymbolDef* def = symbolDef())
        for (int f : def->rests) addFrameScript(f, [this] { stop(); });
    addFrameScript(totalFrames(), [this] { gotoAndPlay(rt::Value(kLoopStart)); });
}

}  // namespace lark

/*
 * Builds a set of stop frames (frame 1, the last frame, and the frame before each label past frame
 * 1) and registers one stop script per frame, with duplicates merged by the set.
 */
#include "menus/RestingClip.h"

#include <set>

#include "runtime/timeline/Document.h"

namespace lark {

RT_SYMBOL(RestingClip);

RestingClip::RestingClip() {
    std::set<int> stops{1, totalFrames()};
    if (const rt::SymbolDef* def = symbolDef())
        for (const auto& [label, frame] : def->labels)
            if (frame > 1) stops.insert(frame - 1);
    for (int f : stops) addFrameScript(f, [this] { stop(); });
}

}  // namespace lark

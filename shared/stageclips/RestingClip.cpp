/*
 * Each stop is a frame script calling stop(), added once in the constructor. The set sorts the
 * frames and drops repeats, so a label that ends where the last frame is adds no second script.
 */
#include "shared/stageclips/RestingClip.h"

#include <set>

#include "runtime/timeline/Document.h"

namespace lark {

RT_SYMBOL(RestingClip);

RestingClip::RestingClip() {
    const rt::SymbolDef* def = symbolDef();
    std::set<int> stops;
    if (def && !def->rests.empty()) {
        stops.insert(def->rests.begin(), def->rests.end());
    } else {
        // Example: a 20-frame clip labelled on frames 1 and 10 gets stops {1, 9, 20}. The label on
        // frame 1 adds nothing because no frame precedes it.
        stops = {1, totalFrames()};
        if (def)
            for (const auto& [label, frame] : def->labels)
                if (frame > 1) stops.insert(frame - 1);
    }
    for (int f : stops) addFrameScript(f, [this] { stop(); });
}

}  // namespace lark

// Small steps on clips that every word-chain class takes: a number as the language writes it, a clip sent
// to a frame (skipped when missing), the frame of a tile's face `bc`, and a sound object to hand to a
// sound player.
#pragma once

#include <memory>
#include <string>

#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"

namespace lark {

class WordChainClips {
public:
    static std::string number(double n) { return rt::numberToString(n); }
    static void sendTo(const rt::MovieClipPtr& clip, int frame) {
        if (clip) clip->gotoAndStop(rt::Value(frame));
    }
    static int faceFrame(const rt::MovieClipPtr& tile) {
        auto bc = tile ? tile->child<rt::MovieClip>("bc") : nullptr;
        return bc ? bc->currentFrame() : 0;
    }
    template <class S>
    static rt::Value sound() {
        return rt::Value(std::make_shared<S>());
    }
};

}  // namespace lark

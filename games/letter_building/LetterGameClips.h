// Small steps that every letter-building game takes: a sound through the root's player, a clip sent to a
// frame (skipped when missing), the root's mute button shown or hidden, the two word lists a game looks words
// up in, the clock text and the vowel tests of the games' letter rules.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Value.h"
#include "shared/dictionary/WordList.h"
#include "shell/MainTimeline.h"

namespace lark {

class LetterGameClips {
public:
    // Plays a new sound of class S through the root's `playSound` (silent while muted), loop count 0.
    template <class S>
    static void play(const rt::DisplayObject& from, double volume, double startMs = 0) {
        if (auto* root = MainTimeline::of(from))
            root->playSound(rt::Value(std::make_shared<S>()), rt::Value(volume), rt::Value(0), rt::Value(startMs));
    }
    static void sendTo(const rt::MovieClipPtr& clip, const rt::Value& frame) {
        if (clip) clip->gotoAndStop(frame);
    }
    static void playFrom(const rt::MovieClipPtr& clip, const rt::Value& frame) {
        if (clip) clip->gotoAndPlay(frame);
    }
    static int frameOf(const rt::MovieClipPtr& clip) { return clip ? clip->currentFrame() : 0; }
    static std::string number(double n) { return rt::numberToString(n); }
    // The root's mute button.
    static void showMute(const rt::DisplayObject& from, bool visible);
    // The list words2 of the root's `wordbank`; an empty list off the stage or before the holder has it.
    static const WordList& words2(const rt::DisplayObject& from);
    // An empty list, for a holder that has not taken its list yet.
    static const WordList& noWords();

    // Clock text: two-digit minutes and seconds, with two-digit hours in front from one hour on
    // (150 -> "02:30", 3725 -> "01:02:05"); each part as an unsigned 32-bit number.
    static std::string clockText(double seconds);
    // Shuffles in place by the tolerant sort with the random comparator (-1 when a draw is below 0.5, else 1):
    // always a permutation, whatever the draws.
    template <class T>
    static void shuffle(std::vector<T>& items) {
        std::vector<rt::Value> order;
        for (std::size_t i = 0; i < items.size(); ++i) order.emplace_back(static_cast<double>(i));
        rt::tolerantSort(order, [](const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5; });
        std::vector<T> out;
        out.reserve(items.size());
        for (const auto& v : order) out.push_back(items[static_cast<std::size_t>(v.toNumber())]);
        items = std::move(out);
    }

    // A, E, I, O or U (Y is not one here).
    static bool isPlainVowel(const std::string& letter);
};

}  // namespace lark

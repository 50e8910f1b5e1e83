// The on-screen keyboard of the letters A to Z, a child of a game clip (the host, its parent). It labels
// its keys, takes their order from the host's `keyboard` and hands every key press (mouse down) to the
// host's `typeChar`, with the key as the event's target: the key carries its upper-case letter in its
// property `letter`. Frame 1 is a board of keys `letter1`..`letter26` (label `tf_letter`): alphabetical, or
// QWERTY when `keyboard` is 2. With `keyboard` 3 the clip moves on to frame 2, a QWERTY board of keys
// `btn2`..`btn27` (label `key`); `btn0` and `btn1` on that board are left as the document made them.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class letters_630 : public rt::MovieClip {
public:
    static constexpr const char* ALPHABETICAL = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr const char* QWERTY = "QWERTYUIOPASDFGHJKLZXCVBNM";

    letters_630();

    rt::Value letters;  // Array of 26 one-letter strings, in key order
    rt::Value i;        // loop counter of frame 1
    rt::Value k;        // loop counter of frame 2

    void frame1();
    void frame2();

    std::string className() const override { return "letters_630"; }

private:
    static rt::Value order(const char* letters);
    // Labels and wires one key.
    void wireKey(const std::string& keyName, const char* labelName, const rt::Value& letter);
};

}  // namespace lark

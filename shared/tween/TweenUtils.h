// Small helpers of the tweening engine: merging parameter maps, counting keys, splitting colours.
#pragma once

#include <string>

#include "runtime/value/Value.h"

namespace lark {

class TweenUtils {
public:
    TweenUtils() = default;

    // Colour channels of a 0xRRGGBB number (after the runtime's 32-bit integer conversion).
    static double numberToR(double n);
    static double numberToG(double n);
    static double numberToB(double n);
    // Enumerable keys of an object; 0 for null and non-objects.
    static unsigned getObjectLength(const rt::Value& o);
    // A new object with the keys of every argument in turn; a null or undefined value removes the key.
    static rt::Value concatObjects(const rt::Args& objects);
    // Text form of a value in the records' traces: a missing object reads "null".
    static std::string textOf(const rt::Value& v);
};

}  // namespace lark

/*
 * Composes two colour transforms into one. The multipliers multiply. Each inner offset is scaled
 * by this transform's multiplier before this offset is added, so applying the result equals
 * applying inner and then this.
 */
#include "runtime/display/Geometry.h"

namespace rt {

ColorTransform ColorTransform::concat(const ColorTransform& inner) const {
    ColorTransform r;
    r.redMultiplier = redMultiplier * inner.redMultiplier;
    r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
    r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
    r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
    r.redOffset = redMultiplier * inner.redOffset + redOffset;
    r.greenOffset = greenMultiplier * inner.greenOffset + greenOffset;
    r.blueOffset = blueMultiplier * inner.blueOffset + blueOffset;
    r.alphaOffset = alphaMultiplier * inner.alphaOffset + alphaOffset;
    return r;
}

}  // namespace rt

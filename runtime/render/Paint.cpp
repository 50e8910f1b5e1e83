/*
 * Converts a 0xRRGGBB colour and an alpha, through a colour transform, into 0..1 components, and
 * compares transforms field by field.
 */
#include "runtime/render/Paint.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Multiplier and offset work in 0..255 units: 200 with multiplier 0.5 and offset 30 gives 130,
// about 0.51.
double channel(double v, double mul, double off) {
    double r = v * mul + off;
    if (!(r > 0)) return 0;  // also NaN
    return std::min(r, 255.0) / 255.0;
}
}  // namespace

Paint::Rgba Paint::color(std::uint32_t rgb, double alpha, const ColorTransform& ct) {
    Rgba c;
    c.r = channel((rgb >> 16) & 0xff, ct.redMultiplier, ct.redOffset);
    c.g = channel((rgb >> 8) & 0xff, ct.greenMultiplier, ct.greenOffset);
    c.b = channel(rgb & 0xff, ct.blueMultiplier, ct.blueOffset);
    // A NaN alpha counts as opaque. Alpha is put in 0..255 first, so its offset uses the same
    // units as the colour offsets.
    c.a = channel(std::clamp(std::isnan(alpha) ? 1.0 : alpha, 0.0, 1.0) * 255, ct.alphaMultiplier, ct.alphaOffset);
    return c;
}

void Paint::setSource(cairo_t* cr, std::uint32_t rgb, double alpha, const ColorTransform& ct) {
    Rgba c = color(rgb, alpha, ct);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// The comparison is exact, so a NaN field never matches.
bool Paint::sameTransform(const ColorTransform& a, const ColorTransform& b) {
    return a.redMultiplier == b.redMultiplier && a.greenMultiplier == b.greenMultiplier &&
           a.blueMultiplier == b.blueMultiplier && a.alphaMultiplier == b.alphaMultiplier &&
           a.redOffset == b.redOffset && a.greenOffset == b.greenOffset && a.blueOffset == b.blueOffset &&
           a.alphaOffset == b.alphaOffset;
}

}  // namespace rt

// Colours as the renderer paints them: a 0xRRGGBB colour with an alpha, passed through a colour transform.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "runtime/display/Geometry.h"

namespace rt {

class Paint {
public:
    struct Rgba {
        double r = 0, g = 0, b = 0, a = 1;  // 0..1, not premultiplied
    };
    static Rgba color(std::uint32_t rgb, double alpha, const ColorTransform& ct);
    static void setSource(cairo_t* cr, std::uint32_t rgb, double alpha, const ColorTransform& ct);
    static bool sameTransform(const ColorTransform& a, const ColorTransform& b);
};

}  // namespace rt

// Glow, drop shadow and blur on an object's pixels, drawn off-screen by the renderer. Blurs are box blurs
// repeated `quality` times; distances and blur sizes are stage pixels times the drawing scale.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class FilterEffects {
public:
    static bool known(const Filter& f);
    static bool anyKnown(const std::vector<Filter>& filters);
    // How far the filters reach beyond the object's own pixels, in device pixels.
    struct Reach {
        int x = 0, y = 0;
    };
    static Reach reach(const std::vector<Filter>& filters, double scale);
    // Applies the known filters in order to premultiplied ARGB pixels; unknown kinds are skipped.
    static void apply(std::uint32_t* pixels, int width, int height, int stride, const std::vector<Filter>& filters,
                      double scale);
};

}  // namespace rt

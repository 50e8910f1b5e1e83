// Text measures without a renderer (tests, tools): 0.6 × size per character, 1.2 × size per line, wrapping
// at the box width when the field wraps. Used whenever no layout engine is installed.
#pragma once

#include <vector>

#include "runtime/display/TextField.h"

namespace rt {

class EstimatedTextLayout : public TextLayoutEngine {
public:
    static EstimatedTextLayout& instance();
    TextMetrics measure(const TextField& tf) override;
    Rectangle charBoundaries(const TextField& tf, int index) override;
    int charIndexAtPoint(const TextField& tf, double x, double y) override;

    static constexpr double kGutter = 2;  // between the box edge and the text, on each side

private:
    struct Line {
        int begin = 0, end = 0;  // UTF-16 units, the line break excluded
        double width = 0, height = 0, y = 0, x = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        std::vector<double> advance;  // per UTF-16 unit
    };
    static Layout layout(const TextField& tf);
};

}  // namespace rt

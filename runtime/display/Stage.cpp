/*
 * Implements the stage's frame rate, keyboard focus and scripted property access. The frame rate
 * is clamped to a range, and the stage size is read-only from scripts.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace rt {

// frameRate_ starts at 40, so a NaN argument, which setFrameRate ignores, still leaves a usable
// rate.
Stage::Stage(double width, double height, double frameRate) : width_(width), height_(height), frameRate_(40) {
    setFrameRate(frameRate);
}

void Stage::setFrameRate(double r) {
    if (std::isnan(r)) return;
    // The rate is kept between 0.01 and 1000: 0 becomes 0.01 and 5000 becomes 1000.
    frameRate_ = std::clamp(r, 0.01, 1000.0);
}

// Held weakly, so focus on an object that has since been destroyed reads back as null.
void Stage::setFocus(const std::shared_ptr<DisplayObject>& f) { focus_ = f; }

Value Stage::get(const std::string& name) const {
    if (name == "stageWidth") return width_;
    if (name == "stageHeight") return height_;
    if (name == "frameRate") return frameRate_;
    if (name == "focus") {
        auto f = focus();
        return f ? Value(f) : Value(nullptr);
    }
    return DisplayObjectContainer::get(name);
}

void Stage::set(const std::string& name, const Value& v) {
    if (name == "frameRate") return setFrameRate(v.toNumber());
    if (name == "focus") return setFocus(v.as<DisplayObject>());
    if (name == "stageWidth" || name == "stageHeight") return;  // the window decides
    DisplayObjectContainer::set(name, v);
}

}  // namespace rt

// Instance paths for the headless player: "modes.btn12", "game.tf_score.text", "gameMode". A path walks
// named children from the root; a segment that is not a child reads a property instead (a display
// property, a field the class exposes, a dynamic property, an array index or length), so fields that hold
// clips made by code can be walked too.
#pragma once

#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/value/Value.h"

namespace rt {

class PathResolver {
public:
    explicit PathResolver(DisplayObjectPtr root);

    // The value at `path`; throws PlayerError ("no object at 'path'") when the path finds nothing.
    Value read(const std::string& path) const;
    // The display object at `path`, or null.
    DisplayObjectPtr find(const std::string& path) const;

    // The value as `print` shows it: JSON, numbers in the runtime's own form (12, 0.5, NaN).
    static std::string format(const Value& v);

private:
    static std::vector<std::string> split(const std::string& path);
    DisplayObjectPtr root_;
};

}  // namespace rt

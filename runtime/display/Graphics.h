// Vector drawing recorded as a command list; the renderer replays it, bounds and hit tests read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

struct GraphicsCommand {
    enum class Op : std::uint8_t {
        LineStyle,  // a0 thickness (NaN: no line), color, a1 alpha, caps/joints, a2 miterLimit
        BeginFill,  // color, a0 alpha
        EndFill,
        MoveTo,     // a0 x, a1 y
        LineTo,     // a0 x, a1 y
        CurveTo,    // a0 cx, a1 cy, a2 x, a3 y
        Rect,       // a0 x, a1 y, a2 w, a3 h
        RoundRect,  // a0 x, a1 y, a2 w, a3 h, a4 ellipseWidth, a5 ellipseHeight
        Circle,     // a0 x, a1 y, a2 r
        Ellipse,    // a0 x, a1 y, a2 w, a3 h
    };
    Op op;
    double a[6] = {0, 0, 0, 0, 0, 0};
    std::uint32_t color = 0;
    std::string caps;    // "round" (default), "none", "square"
    std::string joints;  // "round" (default), "bevel", "miter"
};

class Graphics {
public:
    void clear();
    void lineStyle(double thickness = NAN_THICKNESS, std::uint32_t color = 0, double alpha = 1.0,
                   bool pixelHinting = false, const std::string& scaleMode = "normal", const std::string& caps = "",
                   const std::string& joints = "", double miterLimit = 3);
    void beginFill(std::uint32_t color, double alpha = 1.0);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight = -1);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);

    const std::vector<GraphicsCommand>& commands() const { return cmds_; }
    bool empty() const { return cmds_.empty(); }
    // Bounds in local space, strokes included (half the thickness on each side).
    Rectangle bounds() const;
    // Point test against filled areas (and strokes) in local space.
    bool hitTest(double x, double y) const;
    // Changes every time the list changes (renderers cache on it).
    std::uint64_t version() const { return version_; }

    static constexpr double NAN_THICKNESS = -1;  // lineStyle() with no thickness: no line

private:
    std::vector<GraphicsCommand> cmds_;
    std::uint64_t version_ = 0;
};

}  // namespace rt

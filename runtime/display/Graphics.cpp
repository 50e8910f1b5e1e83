/*
 * Records vector drawing calls as a list of commands and answers geometric questions by replaying
 * that list. Each drawing method appends one command and bumps the version counter; nothing is
 * rasterised here. bounds() and hitTest() walk the commands in order, tracking the line thickness,
 * whether a fill is open and the pen position, so a style command affects only what follows it.
 * Helpers in the anonymous namespace supply curve evaluation, point-to-segment distance, even-odd
 * crossing counts and polygon outlines of ellipses and rounded rectangles for the hit test.
 */
#include "runtime/display/Graphics.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace rt {

namespace {

// Hit tests treat a quadratic curve as 16 straight chords and an ellipse outline as 48 points, so
// stroke hits near curves are approximate.
constexpr int kCurveSteps = 16;
constexpr int kEllipseSteps = 48;

// Copies the arguments into the six-slot array in order; slots not given keep their zero defaults.
GraphicsCommand cmd(GraphicsCommand::Op op, std::initializer_list<double> args) {
    GraphicsCommand c;
    c.op = op;
    int i = 0;
    for (double v : args) c.a[i++] = v;
    return c;
}

// A rectangle with its width and height made non-negative.
Rectangle normalised(double x, double y, double w, double h) {
    // A negative size moves the origin to the other edge, e.g. x 10 with w -4 becomes x 6 with w
    // 4.
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    return {x, y, w, h};
}

// Point on the quadratic Bezier at t in [0, 1]: (1-t)²·p0 + 2(1-t)t·c + t²·p1.
Point quadAt(const Point& p0, const Point& c, const Point& p1, double t) {
    double u = 1 - t;
    return {u * u * p0.x + 2 * u * t * c.x + t * t * p1.x, u * u * p0.y + 2 * u * t * c.y + t * t * p1.y};
}

double segmentDistance(const Point& p, const Point& a, const Point& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // Projects p onto the segment and clamps the parameter so the nearest point stays between a
    // and b; a zero-length segment measures to a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return Point::distance(p, {a.x + t * dx, a.y + t * dy});
}

// Even-odd crossings of a horizontal ray from p to the right with the closed polygon `poly`.
int crossings(const Point& p, const std::vector<Point>& poly) {
    int n = static_cast<int>(poly.size()), count = 0;
    // j trails i by one and starts at the last vertex, so the closing edge from the last point
    // back to the first is tested too.
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        // The strict comparison counts a vertex lying exactly on the ray once, not twice. It also
        // skips horizontal edges, which keeps the division below away from zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            double xCross = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < xCross) ++count;
        }
    }
    return count;
}

std::vector<Point> ellipsePoints(double cx, double cy, double rx, double ry) {
    std::vector<Point> pts;
    pts.reserve(kEllipseSteps);
    for (int i = 0; i < kEllipseSteps; ++i) {
        // Angles step by 7.5 degrees from 0 and the last point stops short of the first;
        // nearOutline closes the loop.
        double t = 2 * std::numbers::pi * i / kEllipseSteps;
        pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return pts;
}

// Outline of a rounded rectangle (corner ellipses of radius rx, ry).
std::vector<Point> roundRectPoints(const Rectangle& r, double rx, double ry) {
    std::vector<Point> pts;
    // Each corner gets 13 points over a quarter turn, starting bottom-right and going through
    // bottom-left and top-left to top-right, with y growing downward. The straight sides are the
    // gaps between corners.
    const int q = kEllipseSteps / 4;
    const double cx[4] = {r.right() - rx, r.x + rx, r.x + rx, r.right() - rx};
    const double cy[4] = {r.bottom() - ry, r.bottom() - ry, r.y + ry, r.y + ry};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= q; ++i) {
            double t = std::numbers::pi / 2 * (corner + static_cast<double>(i) / q);
            pts.push_back({cx[corner] + rx * std::cos(t), cy[corner] + ry * std::sin(t)});
        }
    }
    return pts;
}

bool nearOutline(const Point& p, const std::vector<Point>& poly, double halfWidth) {
    for (std::size_t i = 0; i < poly.size(); ++i) {
        // The modulo joins the last point back to the first, so the outline is treated as closed.
        if (segmentDistance(p, poly[i], poly[(i + 1) % poly.size()]) <= halfWidth) return true;
    }
    return false;
}

// The radius is half the ellipse size, kept between 0 and half the side: an ellipse of 20 on a
// side of 30 gives 10, and an ellipse of 40 gives 15.
double cornerRadius(double ellipse, double side) { return std::clamp(ellipse / 2, 0.0, side / 2); }

bool inRoundRect(const Point& p, const Rectangle& r, double rx, double ry) {
    if (p.x < r.x || p.x > r.right() || p.y < r.y || p.y > r.bottom()) return false;
    if (rx <= 0 || ry <= 0) return true;
    // dx and dy measure how far the point lies beyond the rectangle inset by the radii. Only
    // points in a corner square get both nonzero, and those must then fall inside that corner's
    // ellipse.
    double dx = std::max(0.0, std::max(r.x + rx - p.x, p.x - (r.right() - rx)));
    double dy = std::max(0.0, std::max(r.y + ry - p.y, p.y - (r.bottom() - ry)));
    return (dx / rx) * (dx / rx) + (dy / ry) * (dy / ry) <= 1.0;
}

// NaN thickness is the marker lineStyle stores for no line.
bool lineOn(double thickness) { return !std::isnan(thickness); }

}  // namespace

void Graphics::clear() {
    cmds_.clear();
    // Every mutation bumps the version so renderings cached against it get rebuilt.
    ++version_;
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, bool, const std::string&,
                         const std::string& caps, const std::string& joints, double miterLimit) {
    // No thickness (or a nonsensical one) means no line from here on.
    if (thickness == NAN_THICKNESS || std::isnan(thickness) || thickness < 0)
        thickness = std::numeric_limits<double>::quiet_NaN();
    // NaN in slot 0 carries "no line" through to bounds, hitTest and the renderer. Only the low 24
    // colour bits are kept, and empty caps or joints become round.
    GraphicsCommand c = cmd(GraphicsCommand::Op::LineStyle, {thickness, alpha, miterLimit});
    c.color = color & 0xffffff;
    c.caps = caps.empty() ? "round" : caps;
    c.joints = joints.empty() ? "round" : joints;
    cmds_.push_back(std::move(c));
    ++version_;
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    GraphicsCommand c = cmd(GraphicsCommand::Op::BeginFill, {alpha});
    c.color = color & 0xffffff;
    cmds_.push_back(std::move(c));
    ++version_;
}

void Graphics::endFill() {
    cmds_.push_back(cmd(GraphicsCommand::Op::EndFill, {}));
    ++version_;
}

void Graphics::moveTo(double x, double y) {
    cmds_.push_back(cmd(GraphicsCommand::Op::MoveTo, {x, y}));
    ++version_;
}

void Graphics::lineTo(double x, double y) {
    cmds_.push_back(cmd(GraphicsCommand::Op::LineTo, {x, y}));
    ++version_;
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    cmds_.push_back(cmd(GraphicsCommand::Op::CurveTo, {cx, cy, x, y}));
    ++version_;
}

void Graphics::drawRect(double x, double y, double w, double h) {
    cmds_.push_back(cmd(GraphicsCommand::Op::Rect, {x, y, w, h}));
    ++version_;
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight) {
    // A negative or NaN height, including the default -1, reuses the width so the corners come out
    // circular.
    if (ellipseHeight < 0 || std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    cmds_.push_back(cmd(GraphicsCommand::Op::RoundRect, {x, y, w, h, ellipseWidth, ellipseHeight}));
    ++version_;
}

void Graphics::drawCircle(double x, double y, double r) {
    // The radius is stored as its absolute value, so bounds and hit tests see no negative radius.
    cmds_.push_back(cmd(GraphicsCommand::Op::Circle, {x, y, std::abs(r)}));
    ++version_;
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    cmds_.push_back(cmd(GraphicsCommand::Op::Ellipse, {x, y, w, h}));
    ++version_;
}

Rectangle Graphics::bounds() const {
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    double thickness = std::numeric_limits<double>::quiet_NaN();
    bool fill = false;
    Point pen;
    // Grows the running box by a point padded on every side. The box starts inverted, with min at
    // +infinity, so the first add sets it.
    auto add = [&](double x, double y, double pad) {
        minX = std::min(minX, x - pad), maxX = std::max(maxX, x + pad);
        minY = std::min(minY, y - pad), maxY = std::max(maxY, y + pad);
    };
    auto addRect = [&](const Rectangle& r, double pad) {
        add(r.x, r.y, pad);
        add(r.right(), r.bottom(), pad);
    };
    for (const auto& c : cmds_) {
        // Read before the switch so a style command counts only for later commands. A shape
        // contributes when a fill is open or a line is on.
        const bool drawn = fill || lineOn(thickness);
        // Strokes are centred on the path, so half the thickness pads each side: thickness 4 adds
        // 2.
        const double pad = lineOn(thickness) ? thickness / 2 : 0;
        switch (c.op) {
            case GraphicsCommand::Op::LineStyle: thickness = c.a[0]; break;
            case GraphicsCommand::Op::BeginFill: fill = true; break;
            case GraphicsCommand::Op::EndFill: fill = false; break;
            case GraphicsCommand::Op::MoveTo: pen = {c.a[0], c.a[1]}; break;
            case GraphicsCommand::Op::LineTo:
                if (drawn) add(pen.x, pen.y, pad), add(c.a[0], c.a[1], pad);
                pen = {c.a[0], c.a[1]};
                break;
            case GraphicsCommand::Op::CurveTo: {
                Point ctl{c.a[0], c.a[1]}, end{c.a[2], c.a[3]};
                if (drawn) {
                    add(pen.x, pen.y, pad);
                    add(end.x, end.y, pad);
                    // The curve's extremes lie where its derivative vanishes, per axis.
                    double dx = pen.x - 2 * ctl.x + end.x, dy = pen.y - 2 * ctl.y + end.y;
                    if (dx != 0) {
                        // Setting the derivative to zero gives t = (p0 - c) / (p0 - 2c + p1). For
                        // pen (0,0), control (5,10) and end (10,0), the y case gives t 0.5 and a
                        // peak at y 5, which the endpoints alone would miss.
                        double t = (pen.x - ctl.x) / dx;
                        if (t > 0 && t < 1) {
                            Point q = quadAt(pen, ctl, end, t);
                            add(q.x, q.y, pad);
                        }
                    }
                    if (dy != 0) {
                        double t = (pen.y - ctl.y) / dy;
                        if (t > 0 && t < 1) {
                            Point q = quadAt(pen, ctl, end, t);
                            add(q.x, q.y, pad);
                        }
                    }
                }
                pen = end;
                break;
            }
            case GraphicsCommand::Op::Rect:
            case GraphicsCommand::Op::RoundRect:
            case GraphicsCommand::Op::Ellipse:
                if (drawn) addRect(normalised(c.a[0], c.a[1], c.a[2], c.a[3]), pad);
                // The pen moves to the shape's origin afterwards, matching hitTest.
                pen = {c.a[0], c.a[1]};
                break;
            case GraphicsCommand::Op::Circle:
                if (drawn) addRect({c.a[0] - c.a[2], c.a[1] - c.a[2], 2 * c.a[2], 2 * c.a[2]}, pad);
                // A circle leaves the pen at its rightmost point, (x + r, y).
                pen = {c.a[0] + c.a[2], c.a[1]};
                break;
        }
    }
    // With nothing drawn the box is still inverted, so an empty rectangle is returned.
    if (minX > maxX || minY > maxY) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Graphics::hitTest(double x, double y) const {
    const Point p{x, y};
    double thickness = std::numeric_limits<double>::quiet_NaN();
    bool fill = false;
    int parity = 0;  // even-odd count of the current fill
    Point pen;
    std::vector<Point> sub;  // open subpath of the current fill
    auto halfWidth = [&] { return std::max(thickness, 1.0) / 2; };  // hairlines still take a pointer
    auto closeSub = [&] {
        // Open subpaths are closed implicitly; fewer than three points enclose no area and are
        // skipped.
        if (fill && sub.size() > 2) parity += crossings(p, sub);
        sub.clear();
    };
    auto finishFill = [&] {
        closeSub();
        // An odd crossing total means the point is inside under the even-odd rule. The count then
        // resets so each fill is judged on its own.
        bool hit = fill && (parity & 1);
        parity = 0;
        return hit;
    };
    auto segment = [&](const Point& to) {
        // A stroke hit ends the test at once. Otherwise the segment extends the current fill
        // polygon, which is seeded with the pen as its first vertex.
        if (lineOn(thickness) && segmentDistance(p, pen, to) <= halfWidth()) return true;
        if (fill) {
            if (sub.empty()) sub.push_back(pen);
            sub.push_back(to);
        }
        pen = to;
        return false;
    };
    for (const auto& c : cmds_) {
        switch (c.op) {
            case GraphicsCommand::Op::LineStyle: thickness = c.a[0]; break;
            case GraphicsCommand::Op::BeginFill:
                // Starting a new fill first judges the previous one, since a fill left open
                // without endFill still counts.
                if (finishFill()) return true;
                fill = true;
                break;
            case GraphicsCommand::Op::EndFill:
                if (finishFill()) return true;
                fill = false;
                break;
            case GraphicsCommand::Op::MoveTo:
                // MoveTo ends the current subpath and adds its crossings before the pen jumps.
                closeSub();
                pen = {c.a[0], c.a[1]};
                break;
            case GraphicsCommand::Op::LineTo:
                if (segment({c.a[0], c.a[1]})) return true;
                break;
            case GraphicsCommand::Op::CurveTo: {
                Point start = pen, ctl{c.a[0], c.a[1]}, end{c.a[2], c.a[3]};
                // The curve becomes 16 chords from its start point, each fed through segment so
                // that it both strokes and extends the fill polygon.
                for (int i = 1; i <= kCurveSteps; ++i) {
                    if (segment(quadAt(start, ctl, end, static_cast<double>(i) / kCurveSteps))) return true;
                }
                break;
            }
            case GraphicsCommand::Op::Rect: {
                Rectangle r = normalised(c.a[0], c.a[1], c.a[2], c.a[3]);
                // Closed shapes flip the parity directly instead of joining the polygon, so two
                // overlapping shapes in one fill cancel where they overlap.
                if (fill && p.x >= r.x && p.x <= r.right() && p.y >= r.y && p.y <= r.bottom()) parity ^= 1;
                if (lineOn(thickness) &&
                    nearOutline(p, {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}},
                                halfWidth()))
                    return true;
                pen = {c.a[0], c.a[1]};
                break;
            }
            case GraphicsCommand::Op::RoundRect: {
                Rectangle r = normalised(c.a[0], c.a[1], c.a[2], c.a[3]);
                // ellipseWidth and ellipseHeight are full diameters; they become radii capped at
                // half the side.
                double rx = cornerRadius(c.a[4], r.width), ry = cornerRadius(c.a[5], r.height);
                if (fill && inRoundRect(p, r, rx, ry)) parity ^= 1;
                if (lineOn(thickness) && nearOutline(p, roundRectPoints(r, rx, ry), halfWidth())) return true;
                pen = {c.a[0], c.a[1]};
                break;
            }
            case GraphicsCommand::Op::Circle: {
                double d = Point::distance(p, {c.a[0], c.a[1]});
                if (fill && d <= c.a[2]) parity ^= 1;
                // A circle's stroke is hit when the distance to the centre is within half a stroke
                // of the radius.
                if (lineOn(thickness) && std::abs(d - c.a[2]) <= halfWidth()) return true;
                pen = {c.a[0] + c.a[2], c.a[1]};
                break;
            }
            case GraphicsCommand::Op::Ellipse: {
                Rectangle r = normalised(c.a[0], c.a[1], c.a[2], c.a[3]);
                double rx = r.width / 2, ry = r.height / 2, cx = r.x + rx, cy = r.y + ry;
                // A zero-size ellipse has no area to fill, and the check also avoids dividing by
                // zero radii.
                if (fill && rx > 0 && ry > 0) {
                    double nx = (p.x - cx) / rx, ny = (p.y - cy) / ry;
                    if (nx * nx + ny * ny <= 1) parity ^= 1;
                }
                if (lineOn(thickness) && nearOutline(p, ellipsePoints(cx, cy, rx, ry), halfWidth())) return true;
                pen = {c.a[0], c.a[1]};
                break;
            }
        }
    }
    // The last fill may still be open when the list ends, and it is judged here.
    return finishFill();
}

}  // namespace rt

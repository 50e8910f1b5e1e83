// Points, rectangles, affine matrices and colour transforms.
#pragma once

#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
    double x = 0, y = 0;
    Point() = default;
    Point(double x, double y) : x(x), y(y) {}
    double length() const { return std::sqrt(x * x + y * y); }
    static double distance(const Point& a, const Point& b) { return Point(a.x - b.x, a.y - b.y).length(); }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;
    Rectangle() = default;
    Rectangle(double x, double y, double w, double h) : x(x), y(y), width(w), height(h) {}
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Half-open: the left and top edges are inside and the right and bottom edges are not, so a
    // 10-wide rectangle at x 0 contains 0 and 9.5 but not 10.
    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool intersects(const Rectangle& o) const {
        // Touching edges do not count, and an empty rectangle intersects nothing, even when its
        // position lies inside the other.
        return !isEmpty() && !o.isEmpty() && o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
    }
    // Union; an empty rectangle contributes nothing.
    Rectangle united(const Rectangle& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        // For (0,0,10,10) and (5,-5,10,10) the result spans left 0, top -5, right 15 and bottom
        // 10, giving (0,-5,15,15).
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool operator==(const Rectangle& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Matrix() = default;
    Matrix(double a, double b, double c, double d, double tx, double ty) : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}
    // The point is treated as the column (x, y, 1); for example a 2x scale with tx 5 maps (1, 1)
    // to (7, 2).
    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this then `o` (o applied after this).
    Matrix then(const Matrix& o) const {
        // Applying the result equals applying this and then o; for example a translate by 10
        // followed by a 2x scale sends the origin to tx 20.
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    Matrix inverted() const {
        double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, -tx, -ty};
        // The usual 2x2 inverse divided by the determinant, with the translation solved so that
        // inverted().apply(apply(p)) gives back p.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    Rectangle transformRect(const Rectangle& r) const {
        // All four corners are mapped because rotation or skew can put any of them at an extreme;
        // the axis-aligned box around them can be larger than the turned shape itself.
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    // Setting `color` makes the object a flat tint of that colour (multipliers 0, offsets the colour).
    void setColor(unsigned rgb) {
        // Alpha is left alone, so a tint keeps the object's transparency.
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xff;
        greenOffset = (rgb >> 8) & 0xff;
        blueOffset = rgb & 0xff;
    }
    unsigned color() const {
        // Offsets are truncated to integers and masked to 8 bits per channel, so a red offset of
        // 300 reads back as 44 in the red byte.
        return (unsigned(redOffset) & 0xff) << 16 | (unsigned(greenOffset) & 0xff) << 8 | (unsigned(blueOffset) & 0xff);
    }
    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    ColorTransform concat(const ColorTransform& inner) const;  // this applied after inner
};

}  // namespace rt

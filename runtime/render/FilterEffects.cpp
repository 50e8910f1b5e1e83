/*
 * Applies blur, glow and drop-shadow filters in place to premultiplied ARGB pixels, one filter
 * after another in list order. Every blur uses the same box pass: blurPlane runs boxLine along
 * rows and then down columns, one to three times by quality. A blur filter blurs each of the four
 * channel planes. Glow and drop shadow instead blur a shifted copy of the alpha and composite a
 * solid colour with it. reach gives the caller the margin these spreads need.
 */
#include "runtime/render/FilterEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

using Plane = std::vector<std::uint8_t>;

// The box radius is half the scaled blur size, rounded and kept within 0..255, so blurX 8 at scale
// 2 gives 8. A non-finite size gives 0.
int radius(double blur, double scale) {
    double r = blur * scale / 2;
    return std::isfinite(r) ? int(std::lround(std::clamp(r, 0.0, 255.0))) : 0;
}
int passes(const Filter& f) { return std::clamp(f.quality, 1, 3); }
double finiteOr(double v, double d) { return std::isfinite(v) ? v : d; }

// One box pass over `n` samples `step` apart; outside the plane counts as transparent.
void boxLine(std::uint8_t* p, int n, int step, int r, std::vector<std::uint32_t>& tmp) {
    // Sums are held in tmp until the pass ends, so every output is built from the original samples
    // rather than from values already blurred.
    tmp.assign(std::size_t(n), 0);
    std::uint32_t sum = 0;
    const std::uint32_t div = std::uint32_t(2 * r + 1);
    // The window for sample i covers i-r through i+r: it starts with samples 0..r-1, adds i+r
    // before storing and drops i-r after. The divisor is always 2r+1, so positions past the ends
    // count as zero. With r 1, the samples 0, 255, 0 all sum to 255 and round to 85.
    for (int i = 0; i < std::min(r, n); ++i) sum += p[i * step];
    for (int i = 0; i < n; ++i) {
        if (i + r < n) sum += p[(i + r) * step];
        tmp[std::size_t(i)] = sum;
        if (i - r >= 0) sum -= p[(i - r) * step];
    }
    for (int i = 0; i < n; ++i) p[i * step] = std::uint8_t((tmp[std::size_t(i)] + div / 2) / div);
}

// Each pass runs horizontally over every row, then vertically over every column with step w; a
// zero radius skips that direction.
void blurPlane(Plane& p, int w, int h, int rx, int ry, int count) {
    std::vector<std::uint32_t> tmp;
    for (int k = 0; k < count; ++k) {
        if (rx > 0)
            for (int y = 0; y < h; ++y) boxLine(p.data() + std::size_t(y) * std::size_t(w), w, 1, rx, tmp);
        if (ry > 0)
            for (int x = 0; x < w; ++x) boxLine(p.data() + x, h, w, ry, tmp);
    }
}

std::uint8_t channelOf(std::uint32_t px, int shift) { return std::uint8_t((px >> shift) & 0xff); }

Plane alphaPlane(const std::uint32_t* px, int w, int h, int stride) {
    Plane a(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) a[std::size_t(y) * w + x] = channelOf(px[std::size_t(y) * stride + x], 24);
    return a;
}

// Planes 0..3 hold blue, green, red and alpha, taken at shifts 0, 8, 16 and 24. The planes are
// packed w wide, while px rows are stride pixels apart.
void blurAll(std::uint32_t* px, int w, int h, int stride, const Filter& f, double scale) {
    int rx = radius(finiteOr(f.blurX, 0), scale), ry = radius(finiteOr(f.blurY, 0), scale);
    if (rx == 0 && ry == 0) return;
    Plane planes[4];
    for (int c = 0; c < 4; ++c) {
        planes[c].resize(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) planes[c][std::size_t(y) * w + x] = channelOf(px[std::size_t(y) * stride + x], c * 8);
        blurPlane(planes[c], w, h, rx, ry, passes(f));
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::size_t i = std::size_t(y) * w + x;
            // Keep the premultiplied invariant (no colour channel above alpha) after rounding.
            std::uint32_t a = planes[3][i];
            std::uint32_t r = std::min<std::uint32_t>(planes[2][i], a), g = std::min<std::uint32_t>(planes[1][i], a),
                          b = std::min<std::uint32_t>(planes[0][i], a);
            px[std::size_t(y) * stride + x] = a << 24 | r << 16 | g << 8 | b;
        }
}

// Glow and drop shadow: a coloured, blurred copy of the object's alpha, outside (under) or inside it.
void shadow(std::uint32_t* px, int w, int h, int stride, const Filter& f, double scale, double dx, double dy) {
    // Each pixel of g takes the alpha found sx to the left and sy above it, so the copy moves by
    // the rounded offset. Pixels with no source stay 0.
    Plane src = alphaPlane(px, w, h, stride);
    Plane g(src.size(), 0);
    const int sx = int(std::lround(dx)), sy = int(std::lround(dy));
    for (int y = 0; y < h; ++y) {
        int from = y - sy;
        if (from < 0 || from >= h) continue;
        for (int x = 0; x < w; ++x) {
            int fx = x - sx;
            if (fx >= 0 && fx < w) g[std::size_t(y) * w + x] = src[std::size_t(from) * w + fx];
        }
    }
    // An inner effect grows from the shape's edges inwards: blur the outside, not the shape.
    if (f.inner)
        for (auto& v : g) v = std::uint8_t(255 - v);
    blurPlane(g, w, h, radius(finiteOr(f.blurX, 0), scale), radius(finiteOr(f.blurY, 0), scale), passes(f));

    // Strength scales coverage before the cap at 1, so strength 2 turns a blurred value of 128
    // into full coverage; alpha then scales the result.
    const double strength = std::clamp(finiteOr(f.strength, 1), 0.0, 255.0);
    const double alpha = std::clamp(finiteOr(f.alpha, 1), 0.0, 1.0);
    const double cr = (f.color >> 16) & 0xff, cg = (f.color >> 8) & 0xff, cb = f.color & 0xff;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::size_t i = std::size_t(y) * w + x;
            std::uint32_t& p = px[std::size_t(y) * stride + x];
            const double curA = channelOf(p, 24) / 255.0;
            double e = std::min(1.0, g[i] / 255.0 * strength) * alpha;  // effect coverage
            double cur[3] = {double(channelOf(p, 16)), double(channelOf(p, 8)), double(channelOf(p, 0))};
            double out[4];
            if (!f.inner) {
                // Effect under the object; with knockout only what shows around it.
                double keep = f.knockout ? 0 : 1;
                // The effect fills only what the object leaves uncovered. At object alpha 0.5 and
                // full coverage, ea is 0.5 and the output alpha is 127.5 + 127.5 = 255.
                double ea = e * (1 - curA);
                out[3] = ea * 255 + keep * curA * 255;
                out[0] = cr * ea + keep * cur[0];
                out[1] = cg * ea + keep * cur[1];
                out[2] = cb * ea + keep * cur[2];
            } else {
                // Effect on top of the object, inside its shape only.
                double ea = e * curA;
                // Without knockout, the object's own colour fades by the coverage e, while the
                // effect is limited to the object's alpha.
                double keep = f.knockout ? 0 : (1 - e);
                out[3] = ea * 255 + keep * curA * 255;
                out[0] = cr * ea + keep * cur[0];
                out[1] = cg * ea + keep * cur[1];
                out[2] = cb * ea + keep * cur[2];
            }
            std::uint32_t a = std::uint32_t(std::clamp(std::lround(out[3]), 0L, 255L));
            auto ch = [&](double v) { return std::min<std::uint32_t>(a, std::uint32_t(std::clamp(std::lround(v), 0L, 255L))); };
            p = a << 24 | ch(out[0]) << 16 | ch(out[1]) << 8 | ch(out[2]);
        }
}

void offsetOf(const Filter& f, double scale, double& dx, double& dy) {
    dx = dy = 0;
    if (f.kind != "dropShadow") return;
    // Only a drop shadow is displaced. The distance is clamped to ±1000 stage pixels before
    // scaling, and the angle defaults to 45 degrees. Distance 4 at 45 degrees gives about 2.83 on
    // each axis, which shadow rounds to 3.
    const double d = std::clamp(finiteOr(f.distance, 0), -1000.0, 1000.0) * scale;
    const double a = finiteOr(f.angle, 45) * std::numbers::pi / 180;
    dx = d * std::cos(a);
    dy = d * std::sin(a);
}

}  // namespace

bool FilterEffects::known(const Filter& f) { return f.kind == "glow" || f.kind == "dropShadow" || f.kind == "blur"; }

bool FilterEffects::anyKnown(const std::vector<Filter>& filters) {
    return std::any_of(filters.begin(), filters.end(), known);
}

// For each known filter the margin grows by passes times radius, plus the rounded-up offset, plus
// one. A glow with blurX 8 and quality 1 at scale 1 adds 4 + 0 + 1 = 5 on x.
FilterEffects::Reach FilterEffects::reach(const std::vector<Filter>& filters, double scale) {
    Reach r;
    for (const Filter& f : filters) {
        if (!known(f)) continue;
        double dx, dy;
        offsetOf(f, scale, dx, dy);
        // Effects accumulate: each one spreads what the previous ones produced.
        r.x += passes(f) * radius(finiteOr(f.blurX, 0), scale) + int(std::ceil(std::abs(dx))) + 1;
        r.y += passes(f) * radius(finiteOr(f.blurY, 0), scale) + int(std::ceil(std::abs(dy))) + 1;
    }
    return r;
}

void FilterEffects::apply(std::uint32_t* pixels, int width, int height, int stride, const std::vector<Filter>& filters,
                          double scale) {
    // A null buffer or an empty size does nothing. Kinds other than the three names match neither
    // branch and are skipped.
    if (!pixels || width <= 0 || height <= 0) return;
    for (const Filter& f : filters) {
        if (f.kind == "blur") {
            blurAll(pixels, width, height, stride, f, scale);
        } else if (f.kind == "glow" || f.kind == "dropShadow") {
            double dx, dy;
            offsetOf(f, scale, dx, dy);
            shadow(pixels, width, height, stride, f, scale, dx, dy);
        }
    }
}

}  // namespace rt

// Renders a stage headless and reads its pixels back for the rendering tests.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <functional>

#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace rt::test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool near(const Rgb& o, int tol = 12) const {
        return std::abs(r - o.r) <= tol && std::abs(g - o.g) <= tol && std::abs(b - o.b) <= tol;
    }
    static Rgb of(std::uint32_t rgb) { return {int(rgb >> 16 & 0xff), int(rgb >> 8 & 0xff), int(rgb & 0xff)}; }
};

// Box of the pixels (in device pixels) where `ink` is true; empty when none is.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
    int count = 0;
    bool empty() const { return count == 0; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class RenderProbe {
public:
    // Without a white background the renderer takes the current document's stage colour.
    explicit RenderProbe(double scale = 1, bool white = true) : stage(std::make_shared<Stage>(400, 700, 40)), scale_(scale) {
        if (white) renderer.setBackground(0xffffff);
    }
    void render() { surface_ = renderer.renderStage(*stage, scale_); }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    // The pixel at device coordinates (the background is opaque, so colours are plain).
    Rgb at(int x, int y) const {
        const auto* data = cairo_image_surface_get_data(surface_.get());
        const int stride = cairo_image_surface_get_stride(surface_.get());
        std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
        return Rgb::of(p & 0xffffff);
    }
    // Stage-coordinate lookup at scale 1.
    Rgb operator()(int x, int y) const { return at(x, y); }
    // Pixels that are not the white background.
    InkBox ink(int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1,
               const std::function<bool(const Rgb&)>& isInk = nullptr) const {
        if (x1 < 0) x1 = width() - 1;
        if (y1 < 0) y1 = height() - 1;
        InkBox box;
        box.left = width(), box.top = height();
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Rgb c = at(x, y);
                bool on = isInk ? isInk(c) : !(c.r > 235 && c.g > 235 && c.b > 235);
                if (!on) continue;
                ++box.count;
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
        return box;
    }
    cairo_surface_t* surface() const { return surface_.get(); }

    StagePtr stage;
    Renderer renderer;

private:
    double scale_;
    SurfacePtr surface_{nullptr, cairo_surface_destroy};
};

}  // namespace rt::test

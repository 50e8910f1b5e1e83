// Decoded images (premultiplied ARGB, as Cairo stores them) shown by a Bitmap display object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

struct BitmapData {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // premultiplied 0xAARRGGBB, row-major
};

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr) : data_(std::move(data)) {}
    std::shared_ptr<BitmapData> bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> d) { data_ = std::move(d); touch(); }
    bool smoothing = true;
    Rectangle localBounds() const override {
        return data_ ? Rectangle(0, 0, data_->width, data_->height) : Rectangle();
    }
    std::string className() const override { return "Bitmap"; }

private:
    std::shared_ptr<BitmapData> data_;
};

}  // namespace rt

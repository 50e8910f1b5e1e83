// PNG and JPEG files to the premultiplied ARGB pixels a Bitmap shows. Safe on any thread and on any bytes.
#pragma once

#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"

namespace rt {

class ImageDecode {
public:
    // Pictures wider or taller than this are refused: a small file must not demand gigabytes of pixels.
    static constexpr int kMaxSide = 4096;

    // Null when the bytes are neither PNG nor JPEG or do not decode; `why` then says what went wrong.
    static std::shared_ptr<BitmapData> decode(const std::string& bytes, std::string* why = nullptr);
};

}  // namespace rt

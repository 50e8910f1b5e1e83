// Writes the player's stage to `folder/file` (and to $LARK_SCREENSHOT_DIR when set, to look at by hand), reads
// the file back and decodes it: what the screenshot tests check their pictures on. Null, with a test failure,
// when the file cannot be read or decoded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/net/ImageDecode.h"
#include "runtime/player/HeadlessPlayer.h"

namespace lark::test {

inline std::shared_ptr<rt::BitmapData> shootAndDecode(rt::HeadlessPlayer& player, const std::filesystem::path& folder,
                                                      const std::string& file) {
    const auto path = folder / file;
    player.screenshot(path.string());
    if (const char* keep = std::getenv("LARK_SCREENSHOT_DIR")) player.screenshot(std::string(keep) + "/" + file);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto image = in.good() ? rt::ImageDecode::decode(bytes.str()) : nullptr;
    EXPECT_NE(image, nullptr) << path;
    return image;
}

// How many distinct colours a picture holds, and how many of its pixels are `colour` (alpha aside): a drawn
// screen has many colours, and its palette's main colour covers a known share of it.
struct ColourCount {
    std::size_t distinct = 0;
    long matching = 0;
};
inline ColourCount countColours(const rt::BitmapData& image, std::uint32_t colour) {
    std::set<std::uint32_t> colours;
    ColourCount count;
    for (std::uint32_t p : image.pixels) {
        colours.insert(p);
        count.matching += (p & 0xffffff) == colour;
    }
    count.distinct = colours.size();
    return count;
}

// The colour at (x, y) as 0xRRGGBB (a screenshot of the stage is opaque); 0 outside the picture.
inline std::uint32_t rgbAt(const rt::BitmapData& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)] &
           0xffffff;
}

// The darkest of the three channels: a light colour has a high one.
inline int lightness(std::uint32_t rgb) {
    return static_cast<int>(std::min({(rgb >> 16) & 0xffu, (rgb >> 8) & 0xffu, rgb & 0xffu}));
}

}  // namespace lark::test

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

// A text format; unset fields leave the existing format alone when applied to a range.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold, italic, underline;
    std::optional<std::string> align;  // "left", "center", "right", "justify"
    std::optional<double> leftMargin, rightMargin, indent, leading, letterSpacing;

    // Fields set in `o` override ours.
    TextFormat merged(const TextFormat& o) const;
    bool operator==(const TextFormat& o) const = default;
};

namespace TextFormatAlign {
inline const std::string LEFT = "left";
inline const std::string CENTER = "center";
inline const std::string RIGHT = "right";
inline const std::string JUSTIFY = "justify";
}  // namespace TextFormatAlign

}  // namespace rt

// Lays text fields out with Pango. The renderer draws exactly these layouts, and the fields' measures
// (textWidth, textHeight, numLines, getCharBoundaries, getCharIndexAtPoint) are read from them, so what a
// game measures is what the player sees. Layouts are cached per field and rebuilt only when the text, its
// formats, the box or the field options change.
#pragma once

#include <pango/pangocairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/display/TextField.h"

namespace rt {

class PangoTextLayout : public TextLayoutEngine {
public:
    // Text starts this far inside the field's box on every side.
    static constexpr double GUTTER = 2;

    // A field laid out, in the field's own coordinates.
    struct Laid {
        PangoLayout* layout = nullptr;
        double originX = GUTTER, originY = GUTTER;  // where the layout's top-left is drawn
        double width = 0, height = 0;               // logical size of the text
        int lines = 1;
        bool overflows = false;    // ink reaches outside the box, so drawing must clip
        bool singleColor = true;   // every run has `color`; the layout carries no colours of its own
        std::uint32_t color = 0;
    };

    PangoTextLayout();
    ~PangoTextLayout() override;
    PangoTextLayout(const PangoTextLayout&) = delete;
    PangoTextLayout& operator=(const PangoTextLayout&) = delete;

    // The engine every renderer shares; installed as the fields' measuring engine on first use.
    static std::shared_ptr<PangoTextLayout> shared();

    // The layout of `tf`. Fields of several colours carry their colours in the layout, passed through `ct`.
    const Laid& layout(const TextField& tf, const ColorTransform& ct = ColorTransform());

    TextMetrics measure(const TextField& tf) override;
    Rectangle charBoundaries(const TextField& tf, int index) override;  // empty outside the text
    int charIndexAtPoint(const TextField& tf, double x, double y) override;  // -1 when over no character
    // Characters drawn as the missing-glyph box.
    int unknownGlyphs(const TextField& tf);

    // Called once per drawn frame: layouts of fields no longer drawn are dropped after a while.
    void endFrame();
    std::size_t cacheSize() const { return cache_.size(); }

private:
    struct Entry {
        Laid laid;
        // What the layout was built from.
        std::string text;
        std::vector<TextRun> runs;
        TextFormat defaultFormat;
        double boxW = 0, boxH = 0;
        bool wordWrap = false, password = false;
        ColorTransform ct;
        std::vector<int> u16ToByte;  // byte offset of each UTF-16 unit, plus the end
        std::uint64_t lastFrame = 0, lastUse = 0;
    };

    Entry& lookup(const TextField& tf, const ColorTransform& ct);
    static bool matches(const Entry& e, const TextField& tf, const ColorTransform& ct);
    void build(Entry& e, const TextField& tf, const ColorTransform& ct);
    void evict();
    static int byteOf(const Entry& e, int u16);
    static int u16Of(const Entry& e, int byte);

    PangoContext* context_ = nullptr;
    std::unordered_map<const TextField*, Entry> cache_;
    std::uint64_t frame_ = 0, uses_ = 0;
};

}  // namespace rt

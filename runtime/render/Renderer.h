// Draws the display list with Cairo: vector graphics, text (through PangoTextLayout), bitmaps, masks,
// alpha, colour transforms and filters. The window and the headless screenshots use the same code.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/Stage.h"

namespace rt {

class Bitmap;
struct BitmapData;
class Graphics;
class PangoTextLayout;
class TextField;

using SurfacePtr = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

class Renderer {
public:
    // Installs the Pango layout engine, so fields measure with the layouts drawn here.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The colour behind the display list. Unset: the current document's stage colour, else white.
    void setBackground(std::uint32_t rgb) { background_ = rgb; }

    // Paints the stage, its area scaled by `scale`, on top of whatever transform `cr` already has.
    void drawStage(cairo_t* cr, const Stage& stage, double scale = 1);
    // Paints one object and its children placed by `placement` instead of its own x, y, scale and
    // rotation (its alpha and colour transform still apply).
    void drawObject(cairo_t* cr, const DisplayObject& obj, const Matrix& placement = Matrix());
    // A fresh image surface of the stage's size times `scale` with the stage painted on it.
    SurfacePtr renderStage(const Stage& stage, double scale = 1);

    // Filtered objects larger than this many device pixels are drawn without their filters.
    static constexpr long FILTER_BUDGET = 512L * 512L;

private:
    struct Pen;
    struct LineStyle;

    void drawNode(const DisplayObject& o, const Matrix& parent, const ColorTransform& parentCt);
    void placeNode(const DisplayObject& o, const Matrix& m, const ColorTransform& parentCt);
    void paintNode(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool withFilters);
    bool paintFiltered(const DisplayObject& o, const Matrix& m, const ColorTransform& ct);
    void paintContent(const DisplayObject& o, const Matrix& m, const ColorTransform& ct);
    void drawGraphics(const Graphics& g, const Matrix& m, const ColorTransform& ct);
    void paintRange(const Graphics& g, std::size_t begin, std::size_t end, bool fillOn, std::uint32_t fillColor,
                    double fillAlpha, LineStyle& style, Pen& pen, const Matrix& m, const ColorTransform& ct);
    void stroke(const LineStyle& s, const Matrix& m, const ColorTransform& ct);
    void drawText(const TextField& tf, const Matrix& m, const ColorTransform& ct);
    void drawBitmap(const Bitmap& b, const Matrix& m, const ColorTransform& ct);
    std::shared_ptr<BitmapData> documentBitmap(const Bitmap& b);
    void clipTo(const DisplayObject& mask);
    void addMaskPath(const DisplayObject& o, const Matrix& m);
    Rectangle deviceBounds(const DisplayObject& o, const Matrix& m) const;
    void collectMasks(const DisplayObject& o);
    bool isMask(const DisplayObject& o) const;
    void setMatrix(const Matrix& m);
    void begin(cairo_t* cr, const Matrix& placement);

    std::shared_ptr<PangoTextLayout> text_;
    std::optional<std::uint32_t> background_;
    // State of the frame being drawn.
    cairo_t* cr_ = nullptr;
    Matrix base_;        // stage space to device space
    double scale_ = 1;   // device pixels per stage pixel, for filters and hairlines
    const DisplayObject* focus_ = nullptr;
    std::vector<const DisplayObject*> masks_;
    std::vector<std::uint32_t> scratch_;  // colour-transformed bitmap pixels
    // Images of the document's bitmap placements by file (null: unreadable), decoded once.
    std::unordered_map<std::string, std::shared_ptr<BitmapData>> images_;
};

}  // namespace rt

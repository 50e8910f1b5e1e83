/*
 * Walks a display list depth-first and paints it onto a Cairo context. drawStage and drawObject
 * call begin, which fixes cr_, the stage-to-device matrix base_, scale_ and the list of masks;
 * both reset cr_ to null when done. Each node passes through drawNode, placeNode and paintNode,
 * which deal with visibility, colour transforms, filters (on an offscreen surface in
 * paintFiltered), mask clipping and group alpha. paintContent then sends the node to drawGraphics,
 * drawText or drawBitmap by type. Every draw sets Cairo's whole matrix to an absolute device
 * matrix, so no step relies on the matrix left by the one before it.
 */
#include "runtime/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <string_view>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/net/ImageDecode.h"
#include "runtime/render/FilterEffects.h"
#include "runtime/render/PangoTextLayout.h"
#include "runtime/render/Paint.h"
#include "runtime/timeline/Document.h"
#include "runtime/value/Trace.h"

namespace rt {

using Op = GraphicsCommand::Op;

// Mirrors Cairo's current point outside Cairo, because each fill range starts a new path and must
// resume from where the last one ended; segments tells whether a filled subpath still needs
// closing.
struct Renderer::Pen {
    double x = 0, y = 0;    // current point
    double sx = 0, sy = 0;  // start of the current subpath
    int segments = 0;       // lines and curves since the subpath started
};

// Lasts for a whole drawGraphics call and carries across fill ranges; with these defaults nothing
// is stroked until a LineStyle command arrives.
struct Renderer::LineStyle {
    bool on = false;
    double thickness = 0;  // 0: a hairline of one device pixel
    std::uint32_t color = 0;
    double alpha = 1, miterLimit = 3;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_ROUND;
    cairo_line_join_t join = CAIRO_LINE_JOIN_ROUND;
};

namespace {

constexpr double KAPPA = 0.5522847498;  // cubic control distance approximating a quarter ellipse
constexpr double LIMIT = 1e7;           // coordinates beyond this are clamped (Cairo's fixed point)
// Curves are flattened to within this many device pixels: invisible, and much cheaper to stroke than
// Cairo's default of a tenth of a pixel.
constexpr double TOLERANCE = 0.3;

// The area scale factor of the linear part; its sign records whether the matrix mirrors.
double det(const Matrix& m) { return m.a * m.d - m.b * m.c; }

// Refuses non-finite or near-singular matrices; for example, scaleX 0 gives a determinant of 0 and
// the object is skipped, so hairline never divides by zero.
bool drawable(const Matrix& m) {
    double d = det(m);
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty) && std::abs(d) > 1e-12 && std::isfinite(d);
}

// The user-space width that becomes one device pixel. A uniform scale of 2 has determinant 4, so
// this gives 0.5. It expects a drawable matrix.
double hairline(const Matrix& m) { return 1 / std::sqrt(std::abs(det(m))); }

// Every op except the three style commands counts as geometry; addGeometry's default case ignores
// any it does not draw.
bool isGeometry(Op op) { return op != Op::LineStyle && op != Op::BeginFill && op != Op::EndFill; }

// Command arguments, with anything non-finite refused and huge values clamped.
bool args(const GraphicsCommand& c, int n, double* out) {
    // One non-finite argument refuses the whole command, and a value such as 2e8 becomes 1e7. c.a
    // must hold at least n values, so six for RoundRect.
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(c.a[i])) return false;
        out[i] = std::clamp(c.a[i], -LIMIT, LIMIT);
    }
    return true;
}

// Each control point sits KAPPA of the way from its end point towards the corner.
void quarterEllipse(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1) {
    // A quarter from (x0,y0) to (x1,y1) bulging towards the corner (cx,cy).
    cairo_curve_to(cr, x0 + (cx - x0) * KAPPA, y0 + (cy - y0) * KAPPA, x1 + (cx - x1) * KAPPA,
                   y1 + (cy - y1) * KAPPA, x1, y1);
}

// Starts just past the top-left corner and goes round right, bottom and left. The caller keeps rx
// and ry within half of w and h so the straight edges never run backwards.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double rx, double ry) {
    cairo_move_to(cr, x + rx, y);
    cairo_line_to(cr, x + w - rx, y);
    quarterEllipse(cr, x + w - rx, y, x + w, y, x + w, y + ry);
    cairo_line_to(cr, x + w, y + h - ry);
    quarterEllipse(cr, x + w, y + h - ry, x + w, y + h, x + w - rx, y + h);
    cairo_line_to(cr, x + rx, y + h);
    quarterEllipse(cr, x + rx, y + h, x, y + h, x, y + h - ry);
    cairo_line_to(cr, x, y + ry);
    quarterEllipse(cr, x, y + ry, x, y, x + rx, y);
    cairo_close_path(cr);
}

// Any other name gives round, the same as the LineStyle default.
cairo_line_cap_t capOf(const std::string& s) {
    if (s == "none") return CAIRO_LINE_CAP_BUTT;
    if (s == "square") return CAIRO_LINE_CAP_SQUARE;
    return CAIRO_LINE_CAP_ROUND;
}

// Any other name gives round.
cairo_line_join_t joinOf(const std::string& s) {
    if (s == "bevel") return CAIRO_LINE_JOIN_BEVEL;
    if (s == "miter") return CAIRO_LINE_JOIN_MITER;
    return CAIRO_LINE_JOIN_ROUND;
}

// True when only alphaMultiplier departs from identity; such a transform can be applied as paint
// alpha instead of rewriting every pixel.
bool alphaOnly(const ColorTransform& ct) {
    return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0 &&
           ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0;
}

// An empty rectangle stays empty, so it never grows into a false box around the origin.
Rectangle inflate(const Rectangle& r, double dx, double dy) {
    return r.isEmpty() ? r : Rectangle(r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy);
}

// For example, (0,0,10,10) and (5,5,10,10) give (5,5,5,5); rectangles that only touch or do not
// overlap give an empty one.
Rectangle intersect(const Rectangle& a, const Rectangle& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    return r > l && btm > t ? Rectangle(l, t, r - l, btm - t) : Rectangle();
}

// Appends one geometry command to the current path, keeping `pen` at Cairo's current point.
template <class PenT>
void addGeometry(cairo_t* cr, const GraphicsCommand& c, PenT& pen) {
    double a[6];
    switch (c.op) {
        case Op::MoveTo:
            if (!args(c, 2, a)) return;
            cairo_move_to(cr, a[0], a[1]);
            // A move starts a new subpath, so its start is the point itself and no segments are
            // counted.
            pen = PenT{a[0], a[1], a[0], a[1], 0};
            break;
        case Op::LineTo:
            if (!args(c, 2, a)) return;
            cairo_line_to(cr, a[0], a[1]);
            pen.x = a[0], pen.y = a[1], ++pen.segments;
            break;
        case Op::CurveTo: {
            if (!args(c, 4, a)) return;
            // The quadratic curve as the cubic with the same shape.
            const double x0 = pen.x, y0 = pen.y;
            // The cubic's controls lie two thirds of the way from each end towards the quadratic
            // control. From (0,0) with control (3,3) to (6,0), they are (2,2) and (4,2).
            cairo_curve_to(cr, x0 + 2.0 / 3 * (a[0] - x0), y0 + 2.0 / 3 * (a[1] - y0), a[2] + 2.0 / 3 * (a[0] - a[2]),
                           a[3] + 2.0 / 3 * (a[1] - a[3]), a[2], a[3]);
            pen.x = a[2], pen.y = a[3], ++pen.segments;
            break;
        }
        case Op::Rect:
            if (!args(c, 4, a)) return;
            cairo_rectangle(cr, a[0], a[1], a[2], a[3]);
            // cairo_rectangle closes its own subpath and leaves the current point at its corner,
            // which the pen copies.
            pen = PenT{a[0], a[1], a[0], a[1], 0};
            break;
        case Op::RoundRect: {
            if (!args(c, 6, a)) return;
            double x = a[0], y = a[1], w = a[2], h = a[3];
            // A negative size flips the box: x 10 with w -4 becomes x 6 with w 4.
            if (w < 0) x += w, w = -w;
            if (h < 0) y += h, h = -h;
            // The corner ellipse's width and height are diameters; a missing height repeats the width.
            double ew = std::max(0.0, a[4]), eh = a[5] < 0 ? ew : a[5];
            // For example, ew 20 with a[5] -1 makes eh 20 too, and on a box 10 wide rx is min(10,
            // 5) = 5.
            double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
            if (rx <= 0 || ry <= 0) cairo_rectangle(cr, x, y, w, h);
            else roundRect(cr, x, y, w, h, rx, ry);
            // After close_path Cairo's point returns to the subpath start, which is the moveto at
            // x+rx for rounded corners and x for a plain rectangle.
            pen = PenT{x + (rx > 0 && ry > 0 ? rx : 0), y, x + (rx > 0 && ry > 0 ? rx : 0), y, 0};
            break;
        }
        case Op::Circle:
            // A zero, negative or non-finite radius draws nothing and leaves the pen alone.
            if (!args(c, 3, a) || a[2] <= 0) return;
            // Without this, the arc would be joined by a straight line from the previous point.
            cairo_new_sub_path(cr);
            cairo_arc(cr, a[0], a[1], a[2], 0, 2 * std::numbers::pi);
            cairo_close_path(cr);
            // Closing returns Cairo's point to the arc's start at angle 0, which is the rightmost
            // point.
            pen = PenT{a[0] + a[2], a[1], a[0] + a[2], a[1], 0};
            break;
        case Op::Ellipse: {
            if (!args(c, 4, a)) return;
            // The arguments are a bounding box, so the centre lies half the size in from its
            // corner.
            const double rx = a[2] / 2, ry = a[3] / 2, cx = a[0] + rx, cy = a[1] + ry;
            // Four quarters: right to bottom, bottom to left, left to top, top back to right.
            cairo_move_to(cr, cx + rx, cy);
            quarterEllipse(cr, cx + rx, cy, cx + rx, cy + ry, cx, cy + ry);
            quarterEllipse(cr, cx, cy + ry, cx - rx, cy + ry, cx - rx, cy);
            quarterEllipse(cr, cx - rx, cy, cx - rx, cy - ry, cx, cy - ry);
            quarterEllipse(cr, cx, cy - ry, cx + rx, cy - ry, cx + rx, cy);
            cairo_close_path(cr);
            pen = PenT{cx + rx, cy, cx + rx, cy, 0};
            break;
        }
        default:
            break;
    }
}

}  // namespace

Renderer::Renderer() : text_(PangoTextLayout::shared()) {}

Renderer::~Renderer() = default;

// Replaces Cairo's matrix outright, so each matrix passed in already includes base_.
void Renderer::setMatrix(const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr_, &cm);
}

// Composes placement with whatever cr already carries, so base_ maps stage to device even inside a
// caller's transform. Masks from an earlier frame are cleared first because their pointers may be
// stale.
void Renderer::begin(cairo_t* cr, const Matrix& placement) {
    cr_ = cr;
    cairo_set_tolerance(cr, TOLERANCE);
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    base_ = placement.then(Matrix(cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0));
    // Scale 2 in both axes gives a determinant of 4, so scale_ is 2.
    scale_ = std::sqrt(std::abs(det(base_)));
    masks_.clear();
}

void Renderer::drawStage(cairo_t* cr, const Stage& stage, double scale) {
    // Written as !(scale > 0) so that NaN is refused too.
    if (!cr || !(scale > 0) || !std::isfinite(scale)) return;
    // The save and restore return cr to the caller's state whatever the drawing changes.
    cairo_save(cr);
    begin(cr, Matrix(scale, 0, 0, scale, 0, 0));
    // Only this field gets a caret.
    focus_ = stage.focus().get();
    // With a singular base nothing is painted, but the context is still restored and the text
    // frame still ends.
    if (drawable(base_)) {
        collectMasks(stage);
        // An explicit background wins, then the current document's stage colour, then white.
        std::uint32_t bg = background_ ? *background_ : Document::current() ? Document::current()->stage().color : 0xffffff;
        setMatrix(base_);
        cairo_rectangle(cr_, 0, 0, stage.stageWidth(), stage.stageHeight());
        Paint::setSource(cr_, bg, 1, ColorTransform());
        cairo_fill(cr_);
        for (const auto& child : stage.children()) drawNode(*child, base_, ColorTransform());
    }
    cairo_restore(cr);
    cr_ = nullptr;
    focus_ = nullptr;
    // Only drawStage ends the text engine's frame; drawObject does not.
    text_->endFrame();
}

void Renderer::drawObject(cairo_t* cr, const DisplayObject& obj, const Matrix& placement) {
    if (!cr) return;
    cairo_save(cr);
    begin(cr, placement);
    focus_ = nullptr;
    collectMasks(obj);
    // placeNode rather than drawNode, so the object's own visibility, mask status and local matrix
    // are bypassed.
    placeNode(obj, base_, ColorTransform());
    cairo_restore(cr);
    cr_ = nullptr;
}

SurfacePtr Renderer::renderStage(const Stage& stage, double scale) {
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    // Each side is clamped to 1..16384 pixels; a 550 by 400 stage at scale 1.5 gives 825 by 600.
    int w = int(std::clamp(std::ceil(stage.stageWidth() * scale), 1.0, 16384.0));
    int h = int(std::clamp(std::ceil(stage.stageHeight() * scale), 1.0, 16384.0));
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
    cairo_t* cr = cairo_create(s.get());
    drawStage(cr, stage, scale);
    cairo_destroy(cr);
    // Flushed so the caller can read the pixels directly.
    cairo_surface_flush(s.get());
    return s;
}

// Records every mask named anywhere in the subtree so isMask can skip it wherever it sits in the
// tree.
void Renderer::collectMasks(const DisplayObject& o) {
    if (auto m = o.mask()) masks_.push_back(m.get());
    if (auto* box = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& c : box->children()) collectMasks(*c);
}

// A linear search by pointer identity, cheap while masks are few.
bool Renderer::isMask(const DisplayObject& o) const {
    return !masks_.empty() && std::find(masks_.begin(), masks_.end(), &o) != masks_.end();
}

void Renderer::drawNode(const DisplayObject& o, const Matrix& parent, const ColorTransform& parentCt) {
    // A mask shapes what it masks and is not drawn itself.
    if (!o.visible() || isMask(o)) return;
    // The child's local matrix composed with its parent's gives its device matrix.
    placeNode(o, o.localMatrix().then(parent), parentCt);
}

void Renderer::placeNode(const DisplayObject& o, const Matrix& m, const ColorTransform& parentCt) {
    // !(alpha > 0) also drops NaN alpha, and a singular matrix drops the whole subtree.
    if (!(o.alpha() > 0) || !drawable(m)) return;
    // An identity transform passes the parent's on unchanged and avoids a concat.
    if (o.colorTransform().isIdentity()) {
        paintNode(o, m, parentCt, true);
    } else {
        ColorTransform ct = parentCt.concat(o.colorTransform());
        // Multiplier 0 with offset -255 or lower leaves every pixel transparent, so the subtree is
        // skipped.
        if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= -255) return;
        paintNode(o, m, ct, true);
    }
}

void Renderer::paintNode(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool withFilters) {
    // withFilters is false on paintFiltered's own inner call, which stops the recursion. A false
    // result (over budget) falls through to drawing without filters.
    if (withFilters && !o.filters().empty() && FilterEffects::anyKnown(o.filters()) && paintFiltered(o, m, ct))
        return;
    const DisplayObject* mask = o.mask().get();
    // An object that masks itself is drawn unmasked.
    if (mask == &o) mask = nullptr;
    if (mask) {
        cairo_save(cr_);
        clipTo(*mask);
    }
    const auto* box = dynamic_cast<const DisplayObjectContainer*>(&o);
    const double alpha = o.alpha();
    // A translucent container fades as one picture; a lone leaf simply paints with less alpha.
    bool group = false;
    // For example, at alpha 0.5 two overlapping children must fade as one image, or their overlap
    // would show darker. A single leaf child under a sprite with no art of its own can take the
    // alpha directly.
    if (alpha < 1 && box && box->numChildren() > 0) {
        const auto* sprite = dynamic_cast<const Sprite*>(&o);
        bool ownArt = sprite && !sprite->graphics().empty();
        group = box->numChildren() > 1 || ownArt ||
                dynamic_cast<const DisplayObjectContainer*>(box->children().front().get()) != nullptr;
    }
    if (group) {
        // The device bounds plus 2 pixels limit the group surface to what the subtree can touch.
        Rectangle r = inflate(deviceBounds(o, m), 2, 2);
        cairo_save(cr_);
        // The identity matrix makes the clip rectangle device pixels, widened to whole pixels.
        cairo_identity_matrix(cr_);
        cairo_rectangle(cr_, std::floor(r.x), std::floor(r.y), std::ceil(r.width) + 1, std::ceil(r.height) + 1);
        cairo_clip(cr_);
        cairo_push_group(cr_);
        paintContent(o, m, ct);
        for (const auto& c : box->children()) drawNode(*c, m, ct);
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, alpha);
        cairo_restore(cr_);
    } else {
        ColorTransform faded = ct;
        // The alpha is folded into the transform, scaling both the multiplier and the offset.
        faded.alphaMultiplier *= alpha;
        faded.alphaOffset *= alpha;
        paintContent(o, m, faded);
        if (box)
            for (const auto& c : box->children()) drawNode(*c, m, faded);
    }
    if (mask) cairo_restore(cr_);
}

void Renderer::paintContent(const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    // The first matching type wins; objects of other types paint only their children.
    if (const auto* tf = dynamic_cast<const TextField*>(&o)) drawText(*tf, m, ct);
    else if (const auto* s = dynamic_cast<const Sprite*>(&o)) drawGraphics(s->graphics(), m, ct);
    else if (const auto* sh = dynamic_cast<const Shape*>(&o)) drawGraphics(sh->graphics(), m, ct);
    else if (const auto* b = dynamic_cast<const Bitmap*>(&o)) drawBitmap(*b, m, ct);
}

// The union of the object's own bounds and those of its visible, non-mask descendants, in device
// space, each child placed by its own matrix.
Rectangle Renderer::deviceBounds(const DisplayObject& o, const Matrix& m) const {
    Rectangle r;
    Rectangle own = o.localBounds();
    if (!own.isEmpty()) r = m.transformRect(own);
    if (const auto* box = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& c : box->children()) {
            if (!c->visible() || isMask(*c)) continue;
            Matrix cm = c->localMatrix().then(m);
            if (drawable(cm)) r = r.united(deviceBounds(*c, cm));
        }
    // Hairlines and antialiasing reach a pixel beyond the geometry.
    r = inflate(r, 1, 1);
    // Filters such as blur spread past the geometry by a reach that depends on scale_.
    if (!o.filters().empty()) {
        FilterEffects::Reach reach = FilterEffects::reach(o.filters(), scale_);
        r = inflate(r, reach.x, reach.y);
    }
    return r;
}

bool Renderer::paintFiltered(const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    Rectangle r = deviceBounds(o, m);
    // Only the part that can show matters, plus what the blur pulls in from around it.
    FilterEffects::Reach reach = FilterEffects::reach(o.filters(), scale_);
    double x1, y1, x2, y2;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    // The clip extents in device space, read under the identity matrix.
    cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_restore(cr_);
    r = intersect(r, inflate(Rectangle(x1, y1, x2 - x1, y2 - y1), reach.x, reach.y));
    if (r.isEmpty()) return true;
    // For example, r.x 10.4 and width 5.2 give ix 10, and ceil(15.6) = 16 gives iw 6.
    const int ix = int(std::floor(r.x)), iy = int(std::floor(r.y));
    const int iw = int(std::ceil(r.right())) - ix, ih = int(std::ceil(r.bottom())) - iy;
    if (iw <= 0 || ih <= 0) return true;
    // The budget is 262144 pixels; a 600 by 500 area (300000) returns false and is drawn without
    // filters.
    if (long(iw) * long(ih) > FILTER_BUDGET) return false;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
    cairo_t* off = cairo_create(surface);
    // Moves the device origin so surface pixel (0,0) is device pixel (ix, iy).
    const Matrix shift(1, 0, 0, 1, -ix, -iy);
    cairo_t* outer = cr_;
    const Matrix outerBase = base_;
    // base_ is shifted as well, because clipTo places masks through base_; both fields are put
    // back right after.
    cr_ = off;
    base_ = base_.then(shift);
    paintNode(o, m.then(shift), ct, false);
    cr_ = outer;
    base_ = outerBase;
    cairo_destroy(off);

    cairo_surface_flush(surface);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
        // The stride is in bytes, so dividing by 4 gives pixels per row.
        FilterEffects::apply(px, iw, ih, cairo_image_surface_get_stride(surface) / 4, o.filters(), scale_);
        // Cairo must be told the pixels were written directly before it reads them again.
        cairo_surface_mark_dirty(surface);
        // Left as identity without a save; every later draw sets its own matrix.
        cairo_identity_matrix(cr_);
        cairo_set_source_surface(cr_, surface, ix, iy);
        cairo_rectangle(cr_, ix, iy, iw, ih);
        cairo_fill(cr_);
        // Drops the pattern's reference before the surface is destroyed.
        cairo_set_source_rgb(cr_, 0, 0, 0);
    }
    cairo_surface_destroy(surface);
    return true;
}

void Renderer::clipTo(const DisplayObject& mask) {
    cairo_new_path(cr_);
    // The mask is placed by its own chain of parents, not by the object it masks. The winding rule
    // joins overlapping parts of the mask.
    addMaskPath(mask, mask.concatenatedMatrix().then(base_));
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr_);
}

// Gathers the geometry of the whole mask subtree into one path. Cairo transforms points as they
// are added, so each piece may use its own matrix.
void Renderer::addMaskPath(const DisplayObject& o, const Matrix& m) {
    if (!drawable(m)) return;
    setMatrix(m);
    const Graphics* g = nullptr;
    if (const auto* s = dynamic_cast<const Sprite*>(&o)) g = &s->graphics();
    else if (const auto* sh = dynamic_cast<const Shape*>(&o)) g = &sh->graphics();
    if (g) {
        // Each mask object starts with a fresh pen.
        Pen pen;
        for (const auto& c : g->commands())
            if (isGeometry(c.op)) addGeometry(cr_, c, pen);
    } else if (const auto* tf = dynamic_cast<const TextField*>(&o)) {
        // A text mask is its box, not its glyphs.
        cairo_rectangle(cr_, 0, 0, tf->boxWidth(), tf->boxHeight());
    } else if (const auto* b = dynamic_cast<const Bitmap*>(&o)) {
        Rectangle r = b->localBounds();
        if (!r.isEmpty()) cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
    }
    if (const auto* box = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& c : box->children()) addMaskPath(*c, c->localMatrix().then(m));
}

// Fills and strokes are grouped by fill: every beginFill or endFill closes the group before it, whose fill
// is painted first and its lines on top.
void Renderer::drawGraphics(const Graphics& g, const Matrix& m, const ColorTransform& ct) {
    const auto& cmds = g.commands();
    if (cmds.empty()) return;
    setMatrix(m);
    LineStyle style;
    Pen pen;
    bool fillOn = false;
    std::uint32_t fillColor = 0;
    double fillAlpha = 1;
    std::size_t begin = 0;
    // For example, [LineStyle, BeginFill, MoveTo, LineTo, LineTo, EndFill] gives an unfilled range
    // [0,1) that only sets the style, a filled range [2,5), and an empty tail.
    for (std::size_t k = 0; k < cmds.size(); ++k) {
        const GraphicsCommand& c = cmds[k];
        if (c.op != Op::BeginFill && c.op != Op::EndFill) continue;
        // style and pen go by reference, so a later range starts from the state this one leaves.
        paintRange(g, begin, k, fillOn, fillColor, fillAlpha, style, pen, m, ct);
        fillOn = c.op == Op::BeginFill;
        fillColor = c.color;
        // A non-finite alpha counts as 1, and the rest is clamped to 0..1.
        fillAlpha = std::isfinite(c.a[0]) ? std::clamp(c.a[0], 0.0, 1.0) : 1;
        begin = k + 1;
    }
    // A fill never ended still fills.
    paintRange(g, begin, cmds.size(), fillOn, fillColor, fillAlpha, style, pen, m, ct);
}

void Renderer::paintRange(const Graphics& g, std::size_t begin, std::size_t end, bool fillOn, std::uint32_t fillColor,
                          double fillAlpha, LineStyle& style, Pen& pen, const Matrix& m, const ColorTransform& ct) {
    const auto& cmds = g.commands();
    bool geometry = false;
    // Stops at the first geometry op; a range with only style changes paints no fill.
    for (std::size_t k = begin; k < end && !geometry; ++k) geometry = isGeometry(cmds[k].op);

    if (fillOn && geometry && fillAlpha > 0) {
        cairo_new_path(cr_);
        // Starting at the pen lets a range that opens with LineTo continue from the previous
        // point.
        cairo_move_to(cr_, pen.x, pen.y);
        // The fill pass works on a copy so that only the stroke pass below moves the real pen.
        Pen p = pen;
        for (std::size_t k = begin; k < end; ++k)
            if (isGeometry(cmds[k].op)) addGeometry(cr_, cmds[k], p);
        Paint::setSource(cr_, fillColor, fillAlpha, ct);
        // Fills use even-odd, so an inner shape cuts a hole; masks use winding.
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr_);
    }

    cairo_new_path(cr_);
    cairo_move_to(cr_, pen.x, pen.y);
    bool pending = false;
    for (std::size_t k = begin; k < end; ++k) {
        const GraphicsCommand& c = cmds[k];
        if (c.op == Op::LineStyle) {
            // Lines drawn so far are stroked in the old style before the new one takes effect.
            if (pending && style.on) stroke(style, m, ct);
            cairo_new_path(cr_);
            cairo_move_to(cr_, pen.x, pen.y);
            pen.sx = pen.x, pen.sy = pen.y, pen.segments = 0;
            pending = false;
            // A negative or non-finite thickness turns lines off; thickness is capped at 255, and
            // 0 means a hairline.
            style.on = std::isfinite(c.a[0]) && c.a[0] >= 0;
            style.thickness = style.on ? std::min(c.a[0], 255.0) : 0;
            style.color = c.color;
            style.alpha = std::isfinite(c.a[1]) ? std::clamp(c.a[1], 0.0, 1.0) : 1;
            style.miterLimit = std::isfinite(c.a[2]) ? std::clamp(c.a[2], 1.0, 255.0) : 3;
            style.cap = capOf(c.caps);
            style.join = joinOf(c.joints);
        } else if (isGeometry(c.op)) {
            // The outline of a fill follows the closed shape that is filled.
            if (fillOn && c.op == Op::MoveTo && pen.segments > 0) cairo_close_path(cr_);
            addGeometry(cr_, c, pen);
            pending = true;
        }
    }
    // Closes the last filled subpath and moves the pen back to its start, as close_path does to
    // Cairo's point.
    if (fillOn && pen.segments > 0) {
        cairo_close_path(cr_);
        pen.x = pen.sx, pen.y = pen.sy, pen.segments = 0;
    }
    if (pending && style.on) stroke(style, m, ct);
    cairo_new_path(cr_);
}

void Renderer::stroke(const LineStyle& s, const Matrix& m, const ColorTransform& ct) {
    if (s.alpha <= 0) return;
    // Thickness 0 becomes one device pixel at any scale.
    cairo_set_line_width(cr_, s.thickness > 0 ? s.thickness : hairline(m));
    cairo_set_line_cap(cr_, s.cap);
    cairo_set_line_join(cr_, s.join);
    cairo_set_miter_limit(cr_, s.miterLimit);
    Paint::setSource(cr_, s.color, s.alpha, ct);
    cairo_stroke(cr_);
}

void Renderer::drawText(const TextField& tf, const Matrix& m, const ColorTransform& ct) {
    setMatrix(m);
    const double w = tf.boxWidth(), h = tf.boxHeight();
    if (tf.background) {
        cairo_rectangle(cr_, 0, 0, w, h);
        Paint::setSource(cr_, tf.backgroundColor, 1, ct);
        cairo_fill(cr_);
    }
    // Laid out with the colour transform so that multi-coloured runs are tinted inside the layout.
    const PangoTextLayout::Laid& L = text_->layout(tf, ct);
    if (!tf.text().empty()) {
        // Text larger than the box is clipped to it.
        if (L.overflows) {
            cairo_save(cr_);
            cairo_rectangle(cr_, 0, 0, w, h);
            cairo_clip(cr_);
        }
        // Fields of one colour take it from the source, so fading or tinting them needs no new layout.
        Paint::setSource(cr_, L.singleColor ? L.color : 0, 1, ct);
        cairo_move_to(cr_, L.originX, L.originY);
        pango_cairo_show_layout(cr_, L.layout);
        if (L.overflows) cairo_restore(cr_);
    }
    if (tf.border) {
        // A one-pixel line just inside the box, crisp when the box sits on whole pixels.
        const double line = hairline(m);
        // At scale 1 the line is 1, giving (0.5, 0.5, w-1, h-1): centred on pixel centres, so it
        // fills whole pixels.
        cairo_rectangle(cr_, line / 2, line / 2, std::max(0.0, w - line), std::max(0.0, h - line));
        cairo_set_line_width(cr_, line);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
        Paint::setSource(cr_, tf.borderColor, 1, ct);
        cairo_stroke(cr_);
    }
    // The caret goes after the last character; Pango cursor positions take byte indices, hence the
    // byte length.
    if (focus_ == &tf && tf.type == "input") {
        PangoRectangle caret;
        pango_layout_get_cursor_pos(L.layout, int(std::string_view(pango_layout_get_text(L.layout)).size()), &caret,
                                    nullptr);
        // Pango reports positions in PANGO_SCALE units.
        const double x = L.originX + double(caret.x) / PANGO_SCALE, y = L.originY + double(caret.y) / PANGO_SCALE;
        cairo_move_to(cr_, x, y);
        cairo_line_to(cr_, x, y + double(caret.height) / PANGO_SCALE);
        cairo_set_line_width(cr_, hairline(m));
        Paint::setSource(cr_, L.color, 1, ct);
        cairo_stroke(cr_);
    }
}

// A bitmap placed by the document carries the path of its image file; it is read when first drawn.
std::shared_ptr<BitmapData> Renderer::documentBitmap(const Bitmap& b) {
    const Value path = b.get("bitmapPath");
    if (!path.isString()) return nullptr;
    const std::string file = path.toString();
    auto it = images_.find(file);
    // Failures are cached as null too, so an unreadable file is traced once and not read again.
    if (it != images_.end()) return it->second;
    std::shared_ptr<BitmapData> data;
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    // Files above 64 MiB (64 << 20 bytes) are not read.
    constexpr std::streamoff MAX_FILE = 64 << 20;
    if (in && in.seekg(0, std::ios::end)) {
        const std::streamoff size = in.tellg();
        if (size > 0 && size <= MAX_FILE && in.seekg(0)) {
            bytes.resize(std::size_t(size));
            if (in.read(bytes.data(), size)) data = ImageDecode::decode(bytes);
        }
    }
    if (!data) traceLine("cannot show image '" + file + "'");
    images_.emplace(file, data);
    return data;
}

void Renderer::drawBitmap(const Bitmap& b, const Matrix& m, const ColorTransform& ct) {
    std::shared_ptr<BitmapData> data = b.bitmapData();
    if (!data) data = documentBitmap(b);
    // Sides must be 1..32767, within what a Cairo image surface accepts.
    if (!data || data->width <= 0 || data->height <= 0 || data->width > 32767 || data->height > 32767) return;
    const std::size_t n = std::size_t(data->width) * std::size_t(data->height);
    // Too few pixels for the stated size skips the bitmap rather than read past the end.
    if (data->pixels.size() < n) return;
    const std::uint32_t* src = data->pixels.data();
    double alpha = 1;
    if (alphaOnly(ct)) {
        // Only the alpha multiplier matters here, and it is applied as paint alpha.
        alpha = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
    } else {
        // Other colour transforms change every pixel (unpremultiplied, transformed, premultiplied again).
        scratch_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t p = src[i];
            // Unpremultiply: alpha 128 with red 64 gives un = 255/128, about 1.99, so red becomes
            // 127.
            const double a = (p >> 24) & 0xff;
            const double un = a > 0 ? 255 / a : 0;
            Paint::Rgba c = Paint::color(std::uint32_t(std::min(255.0, ((p >> 16) & 0xff) * un)) << 16 |
                                             std::uint32_t(std::min(255.0, ((p >> 8) & 0xff) * un)) << 8 |
                                             std::uint32_t(std::min(255.0, (p & 0xff) * un)),
                                         a / 255, ct);
            // Premultiplies again by the transformed alpha and rounds to 0..255.
            auto q = [&](double v) { return std::uint32_t(std::lround(v * c.a * 255)); };
            scratch_[i] = std::uint32_t(std::lround(c.a * 255)) << 24 | q(c.r) << 16 | q(c.g) << 8 | q(c.b);
        }
        src = scratch_.data();
    }
    if (alpha <= 0) return;
    // Wraps the pixels without copying, with rows tightly packed at width * 4 bytes.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(src)), CAIRO_FORMAT_ARGB32, data->width,
        data->height, data->width * 4);
    setMatrix(m);
    cairo_set_source_surface(cr_, s, 0, 0);
    // Smoothing picks bilinear sampling; otherwise pixels stay hard-edged under scaling.
    cairo_pattern_set_filter(cairo_get_source(cr_), b.smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr_, 0, 0, data->width, data->height);
    if (alpha >= 1) {
        cairo_fill(cr_);
    } else {
        // A fill has no alpha argument, so the rectangle becomes a clip and the paint carries the
        // alpha.
        cairo_save(cr_);
        cairo_clip(cr_);
        cairo_paint_with_alpha(cr_, alpha);
        cairo_restore(cr_);
    }
    // Drop the pattern's hold on pixels that may be reallocated before the next draw.
    cairo_set_source_rgb(cr_, 0, 0, 0);
    // Finishing before destroying ends the surface's use of the borrowed pixels.
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
}

}  // namespace rt

/*
 * Builds one PangoLayout per TextField, cached by the field's address, and answers measuring and
 * hit-testing from it. lookup calls build when any input of the cached layout differs. build sets
 * the text, per-run attributes and paragraph options, and records extents, origin and overflow.
 * u16ToByte converts the fields' UTF-16 indices to Pango byte indices and back. evict frees
 * layouts left undrawn for a while or, when the cache is full, those looked up least recently.
 */
#include "runtime/render/PangoTextLayout.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/FontMap.h"
#include "runtime/render/Paint.h"
#include "runtime/value/Strings.h"

namespace rt {

namespace {

constexpr std::size_t MAX_ENTRIES = 4096;
constexpr std::uint64_t KEEP_FRAMES = 120;

double px(int pangoUnits) { return double(pangoUnits) / PANGO_SCALE; }
// Pixels are clamped to ±1e6 so that times PANGO_SCALE (1024) they still fit in an int.
int units(double pixels) { return int(std::lround(std::clamp(pixels, -1e6, 1e6) * PANGO_SCALE)); }

bool sameRuns(const std::vector<TextRun>& a, const std::vector<TextRun>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].begin != b[i].begin || a[i].end != b[i].end || !(a[i].format == b[i].format)) return false;
    return true;
}

// Byte offset of every UTF-16 unit of valid UTF-8 text, and the end.
void mapUnits(const std::string& s, std::vector<int>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length. "aé" followed by a four-byte emoji maps to 0,
        // 1, 3, 3 and the end 7, because the emoji is two UTF-16 units.
        int len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        out.push_back(int(i));
        if (len == 4) out.push_back(int(i));  // a surrogate pair: both halves start at the same character
        i += std::size_t(len);
    }
    out.push_back(int(s.size()));
}

double sizeOf(const TextFormat& f) {
    double s = f.size.value_or(12);
    return std::isfinite(s) ? std::clamp(s, 1.0, 1000.0) : 12;
}

PangoFontDescription* describe(const TextFormat& f) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, FontMap::family(f.font.value_or("Arial")).c_str());
    pango_font_description_set_absolute_size(d, sizeOf(f) * PANGO_SCALE);
    pango_font_description_set_weight(d, f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

guint16 to16(double v) { return guint16(std::lround(std::clamp(v, 0.0, 1.0) * 65535)); }

}  // namespace

PangoTextLayout::PangoTextLayout() {
    context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Unhinted metrics and unrounded positions: a layout measures the same at every window scale, and
    // the glyphs are rasterised sharply at whatever scale they are drawn.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, fo);
    cairo_font_options_destroy(fo);
    pango_context_set_round_glyph_positions(context_, FALSE);
}

PangoTextLayout::~PangoTextLayout() {
    for (auto& [tf, e] : cache_)
        if (e.laid.layout) g_object_unref(e.laid.layout);
    g_object_unref(context_);
}

std::shared_ptr<PangoTextLayout> PangoTextLayout::shared() {
    static std::shared_ptr<PangoTextLayout> engine = [] {
        auto e = std::make_shared<PangoTextLayout>();
        TextLayoutEngine::install(e);
        return e;
    }();
    return engine;
}

// Colours are baked into a layout only when its runs differ, so the transform is compared only for
// such layouts.
bool PangoTextLayout::matches(const Entry& e, const TextField& tf, const ColorTransform& ct) {
    return e.laid.layout && e.boxW == tf.boxWidth() && e.boxH == tf.boxHeight() && e.wordWrap == tf.wordWrap &&
           e.password == tf.displayAsPassword && e.text == tf.text() && sameRuns(e.runs, tf.runs()) &&
           e.defaultFormat == tf.defaultTextFormat() && (e.laid.singleColor || Paint::sameTransform(e.ct, ct));
}

PangoTextLayout::Entry& PangoTextLayout::lookup(const TextField& tf, const ColorTransform& ct) {
    ++uses_;
    auto it = cache_.find(&tf);
    if (it == cache_.end()) {
        if (cache_.size() >= MAX_ENTRIES) evict();
        it = cache_.try_emplace(&tf).first;
    }
    Entry& e = it->second;
    // A field at the address of a dead one fails the comparison and is laid out afresh.
    if (!matches(e, tf, ct)) build(e, tf, ct);
    e.lastUse = uses_;
    e.lastFrame = frame_;
    return e;
}

void PangoTextLayout::evict() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        // An entry is stale when it has gone undrawn for over KEEP_FRAMES frames. While the cache
        // holds MAX_ENTRIES or more, an entry missing from the last 2048 lookups is stale too. The
        // size is re-read at each step, so that second test stops once enough entries are gone. At
        // frame 300, an entry last drawn at frame 179 is stale.
        bool stale = it->second.lastFrame + KEEP_FRAMES < frame_ ||
                     (cache_.size() >= MAX_ENTRIES && it->second.lastUse + MAX_ENTRIES / 2 < uses_);
        if (stale) {
            if (it->second.laid.layout) g_object_unref(it->second.laid.layout);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

void PangoTextLayout::endFrame() {
    ++frame_;
    if (frame_ % 64 == 0) evict();
}

void PangoTextLayout::build(Entry& e, const TextField& tf, const ColorTransform& ct) {
    // The inputs are recorded first, so later calls to matches compare against what this layout
    // was built from.
    e.text = tf.text();
    e.runs = tf.runs();
    e.defaultFormat = tf.defaultTextFormat();
    e.boxW = tf.boxWidth();
    e.boxH = tf.boxHeight();
    e.wordWrap = tf.wordWrap;
    e.password = tf.displayAsPassword;
    e.ct = ct;

    std::string shown;
    if (e.password) {
        shown.assign(std::size_t(std::max(0, str::length(e.text))), '*');
    } else if (g_utf8_validate(e.text.data(), gssize(e.text.size()), nullptr)) {
        shown = e.text;
    } else {
        // Invalid UTF-8 is repaired before it reaches Pango; mapUnits depends on valid sequences.
        gchar* valid = g_utf8_make_valid(e.text.data(), gssize(e.text.size()));
        shown = valid;
        g_free(valid);
    }
    mapUnits(shown, e.u16ToByte);

    const TextFormat base = baseTextFormat().merged(e.defaultFormat);
    // The first run's format sets the font, alignment, margins, leading and indent for the whole
    // layout; the attributes below override the font per run.
    const TextFormat first = e.runs.empty() ? base : base.merged(e.runs.front().format);

    Laid& L = e.laid;
    if (!L.layout) L.layout = pango_layout_new(context_);
    PangoLayout* layout = L.layout;
    pango_layout_set_text(layout, shown.data(), int(shown.size()));
    PangoFontDescription* desc = describe(first);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);

    L.color = first.color.value_or(0);
    L.singleColor = true;
    for (const TextRun& r : e.runs)
        if (base.merged(r.format).color.value_or(0) != L.color) L.singleColor = false;

    PangoAttrList* attrs = pango_attr_list_new();
    auto add = [&](PangoAttribute* a, int s, int end) {
        a->start_index = guint(s);
        a->end_index = guint(end);
        pango_attr_list_insert(attrs, a);
    };
    for (const TextRun& r : e.runs) {
        // Run bounds are UTF-16 indices clamped by byteOf; empty or reversed ranges add no
        // attributes.
        int s = byteOf(e, r.begin), end = byteOf(e, r.end);
        if (s >= end) continue;
        const TextFormat f = base.merged(r.format);
        add(pango_attr_family_new(FontMap::family(f.font.value_or("Arial")).c_str()), s, end);
        add(pango_attr_size_new_absolute(units(sizeOf(f))), s, end);
        add(pango_attr_weight_new(f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL), s, end);
        add(pango_attr_style_new(f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL), s, end);
        if (f.underline.value_or(false)) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), s, end);
        if (f.letterSpacing && std::isfinite(*f.letterSpacing) && *f.letterSpacing != 0)
            add(pango_attr_letter_spacing_new(units(*f.letterSpacing)), s, end);
        if (!L.singleColor) {
            Paint::Rgba c = Paint::color(f.color.value_or(0), 1, ct);
            add(pango_attr_foreground_new(to16(c.r), to16(c.g), to16(c.b)), s, end);
            add(pango_attr_foreground_alpha_new(std::max<guint16>(1, to16(c.a))), s, end);
        }
    }
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);

    auto finite = [](const std::optional<double>& v) { return v && std::isfinite(*v) ? *v : 0.0; };
    const double leftMargin = finite(first.leftMargin), rightMargin = finite(first.rightMargin);
    const std::string align = first.align.value_or("left");
    // The wrap width is the box less a gutter on each side and both margins, at least 1 pixel; a
    // 100-wide box without margins gives 96.
    double avail = std::max(1.0, e.boxW - 2 * GUTTER - leftMargin - rightMargin);
    pango_layout_set_alignment(layout, align == "center" ? PANGO_ALIGN_CENTER
                                       : align == "right" ? PANGO_ALIGN_RIGHT
                                                          : PANGO_ALIGN_LEFT);
    pango_layout_set_justify(layout, align == "justify");
    pango_layout_set_spacing(layout, units(finite(first.leading)));
    pango_layout_set_indent(layout, units(finite(first.indent)));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout, e.wordWrap ? units(avail) : -1);

    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    L.width = shown.empty() ? 0 : px(logical.width);
    L.height = px(logical.height);
    L.lines = pango_layout_get_line_count(layout);

    // An unwrapped layout is only as wide as its text: place it in the box by the alignment.
    double shift = 0;
    if (!e.wordWrap && L.width < avail) {
        // With avail 96 and text 40 wide, centring shifts by 28, and originX becomes 2 + 0 + 28 =
        // 30.
        if (align == "center") shift = (avail - L.width) / 2;
        else if (align == "right") shift = avail - L.width;
    }
    L.originX = GUTTER + leftMargin + shift;
    L.originY = GUTTER;
    double l = L.originX + std::min(px(ink.x), px(logical.x)), t = L.originY + std::min(px(ink.y), px(logical.y));
    double r = L.originX + std::max(px(ink.x + ink.width), px(logical.x + logical.width));
    double b = L.originY + std::max(px(ink.y + ink.height), px(logical.y + logical.height));
    // The union of the ink and logical extents, placed at the origin, is tested against the box,
    // so ink outside the logical box also counts.
    L.overflows = l < 0 || t < 0 || r > e.boxW || b > e.boxH;
}

int PangoTextLayout::byteOf(const Entry& e, int u16) {
    if (e.u16ToByte.empty()) return 0;
    return e.u16ToByte[std::size_t(std::clamp(u16, 0, int(e.u16ToByte.size()) - 1))];
}

int PangoTextLayout::u16Of(const Entry& e, int byte) {
    // lower_bound returns the first unit at or after the byte, so a byte inside a multi-byte
    // character maps to the next character.
    auto it = std::lower_bound(e.u16ToByte.begin(), e.u16ToByte.end(), byte);
    return int(it - e.u16ToByte.begin());
}

const PangoTextLayout::Laid& PangoTextLayout::layout(const TextField& tf, const ColorTransform& ct) {
    return lookup(tf, ct).laid;
}

TextMetrics PangoTextLayout::measure(const TextField& tf) {
    // Measuring uses the identity transform, so a multi-colour field last built for another
    // transform is rebuilt here.
    const Laid& L = layout(tf);
    TextMetrics m;
    m.textWidth = L.width;
    m.textHeight = L.height;
    m.numLines = L.lines;
    return m;
}

Rectangle PangoTextLayout::charBoundaries(const TextField& tf, int index) {
    const Entry& e = lookup(tf, ColorTransform());
    // The last entry of u16ToByte is the end, so valid indices stop at its size minus 2. For "ab"
    // the map is 0, 1, 2, and only 0 and 1 are accepted.
    if (index < 0 || index + 1 >= int(e.u16ToByte.size())) return Rectangle();
    PangoRectangle pos;
    pango_layout_index_to_pos(e.laid.layout, byteOf(e, index), &pos);
    double x = px(pos.x), w = px(pos.width);
    // A right-to-left character reports a negative width; the box is flipped so its width is
    // positive.
    if (w < 0) x += w, w = -w;
    return Rectangle(e.laid.originX + x, e.laid.originY + px(pos.y), w, px(pos.height));
}

int PangoTextLayout::charIndexAtPoint(const TextField& tf, double x, double y) {
    const Entry& e = lookup(tf, ColorTransform());
    if (!std::isfinite(x) || !std::isfinite(y)) return -1;
    int index = 0, trailing = 0;
    // The point is made relative to the layout's origin. A false return from Pango, meaning the
    // point is outside the layout, gives -1, and trailing is not used.
    if (!pango_layout_xy_to_index(e.laid.layout, units(x - e.laid.originX), units(y - e.laid.originY), &index,
                                  &trailing))
        return -1;
    return u16Of(e, index);
}

int PangoTextLayout::unknownGlyphs(const TextField& tf) {
    return pango_layout_get_unknown_glyphs_count(lookup(tf, ColorTransform()).laid.layout);
}

}  // namespace rt

/*
 * Estimates text layout from fixed factors of the font size, with no real font. layout gives each
 * UTF-16 unit an advance from the default format and the runs, splits the text into paragraphs at
 * CR and LF, wraps them greedily at the box width less the gutters, and stacks the lines. measure,
 * charBoundaries and charIndexAtPoint each rebuild this layout and read from it, with positions
 * shifted by the gutter.
 */
#include "runtime/display/EstimatedTextLayout.h"

#include <algorithm>

#include "runtime/value/Strings.h"

namespace rt {

namespace {

constexpr double kCharWidth = 0.6;
constexpr double kLineHeight = 1.2;

bool isBreak(char16_t c) { return c == u'\n' || c == u'\r'; }

}  // namespace

EstimatedTextLayout& EstimatedTextLayout::instance() {
    static EstimatedTextLayout e;
    return e;
}

EstimatedTextLayout::Layout EstimatedTextLayout::layout(const TextField& tf) {
    Layout out;
    const std::u16string text = str::toU16(tf.text());
    const int n = static_cast<int>(text.size());
    // Units that no run sizes take the default size, or 12 when the default format has none.
    const double defaultSize = tf.defaultTextFormat().size.value_or(12);
    std::vector<double> size(static_cast<std::size_t>(n), defaultSize);
    std::vector<const TextFormat*> format(static_cast<std::size_t>(n), &tf.defaultTextFormat());
    // Runs are clamped to the text and applied in order, so a later overlapping run overrides an
    // earlier one.
    for (const auto& r : tf.runs()) {
        for (int i = std::max(0, r.begin); i < std::min(n, r.end); ++i) {
            size[static_cast<std::size_t>(i)] = r.format.size.value_or(defaultSize);
            format[static_cast<std::size_t>(i)] = &r.format;
        }
    }
    out.advance.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Break units take no width, and size 12 gives 7.2 for every other unit.
        out.advance[static_cast<std::size_t>(i)] = isBreak(text[static_cast<std::size_t>(i)]) ? 0 : kCharWidth * size[static_cast<std::size_t>(i)];
    }
    // The box less both gutters, never negative; alignment and wrapping are measured against it.
    const double avail = std::max(0.0, tf.boxWidth() - 2 * kGutter);
    auto addLine = [&](int b, int e) {
        Line l;
        l.begin = b, l.end = e;
        // An empty line still needs a height: it uses the size at its start, or the last unit's
        // size at the end of the text, or the default size for empty text.
        double maxSize = b < n ? size[static_cast<std::size_t>(b)] : (n > 0 ? size.back() : defaultSize);
        for (int i = b; i < e; ++i) {
            l.width += out.advance[static_cast<std::size_t>(i)];
            maxSize = std::max(maxSize, size[static_cast<std::size_t>(i)]);
        }
        l.height = kLineHeight * maxSize;
        l.y = out.lines.empty() ? 0 : out.lines.back().y + out.lines.back().height;
        // Alignment comes from the format of the line's first unit: avail 100 and width 60 give x
        // 20 when centered and 40 when right-aligned.
        const TextFormat* f = b < n ? format[static_cast<std::size_t>(b)] : &tf.defaultTextFormat();
        std::string align = f->align.value_or("left");
        if (align == "center") l.x = (avail - l.width) / 2;
        if (align == "right") l.x = avail - l.width;
        out.lines.push_back(l);
    };
    int paraStart = 0;
    // Running i up to n closes the final paragraph, so text ending in a break gets an empty last
    // line, and CR LF counts as two breaks with an empty line between them.
    for (int i = 0; i <= n; ++i) {
        if (i < n && !isBreak(text[static_cast<std::size_t>(i)])) continue;
        // Paragraph [paraStart, i); greedy wrapping after spaces, inside a word when it cannot fit.
        int lineStart = paraStart, lastBreak = -1;
        double width = 0;
        // Without wordWrap this loop is skipped and each paragraph becomes one line.
        for (int j = paraStart; tf.wordWrap && j < i; ++j) {
            double w = out.advance[static_cast<std::size_t>(j)];
            // j > lineStart keeps at least one unit per line, so a unit wider than the box still
            // moves the line forward.
            if (width + w > avail && j > lineStart) {
                // Cuts after the last space past the line start, or else inside the word at j:
                // with advance 6 and avail 30, "ab cde" splits into "ab " and "cde".
                int cut = lastBreak > lineStart ? lastBreak : j;
                addLine(lineStart, cut);
                lineStart = cut;
                width = 0;
                // The new line starts with the units already passed between the cut and j.
                for (int k = cut; k < j; ++k) width += out.advance[static_cast<std::size_t>(k)];
                lastBreak = -1;
            }
            width += w;
            // The break point falls after the space, so the space ends the previous line.
            if (text[static_cast<std::size_t>(j)] == u' ') lastBreak = j + 1;
        }
        addLine(lineStart, i);
        paraStart = i + 1;
    }
    return out;
}

TextMetrics EstimatedTextLayout::measure(const TextField& tf) {
    Layout l = layout(tf);
    TextMetrics m;
    m.numLines = static_cast<int>(l.lines.size());
    for (const auto& line : l.lines) {
        // Widths and heights exclude the gutters, and trailing spaces count toward the width.
        m.textWidth = std::max(m.textWidth, line.width);
        m.textHeight += line.height;
    }
    return m;
}

Rectangle EstimatedTextLayout::charBoundaries(const TextField& tf, int index) {
    Layout l = layout(tf);
    if (index < 0 || index >= static_cast<int>(l.advance.size())) return {};
    for (const auto& line : l.lines) {
        // line.end is included so that a break unit, which sits at its line's end, is placed there
        // with zero width.
        if (index < line.begin || index > line.end) continue;
        double x = kGutter + line.x;
        for (int i = line.begin; i < index; ++i) x += l.advance[static_cast<std::size_t>(i)];
        return {x, kGutter + line.y, l.advance[static_cast<std::size_t>(index)], line.height};
    }
    return {};
}

int EstimatedTextLayout::charIndexAtPoint(const TextField& tf, double x, double y) {
    Layout l = layout(tf);
    for (const auto& line : l.lines) {
        // Points are in the field's space, shifted by the gutter; a point outside every line band
        // or beside the characters gives -1.
        if (y < kGutter + line.y || y >= kGutter + line.y + line.height) continue;
        double cx = kGutter + line.x;
        for (int i = line.begin; i < line.end; ++i) {
            double w = l.advance[static_cast<std::size_t>(i)];
            if (x >= cx && x < cx + w) return i;
            cx += w;
        }
        return -1;
    }
    return -1;
}

}  // namespace rt

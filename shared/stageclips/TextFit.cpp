// Class TextFit: shrinks a field's text until it fits its box.
#include "shared/stageclips/TextFit.h"

#include <algorithm>
#include <sstream>

#include "runtime/display/EstimatedTextLayout.h"

namespace lark {

void TextFit::setSize(rt::TextField& field, double size) {
    rt::TextFormat format = field.defaultTextFormat();
    format.size = size;
    field.setDefaultTextFormat(format);
    rt::TextFormat sizeOnly;
    sizeOnly.size = size;
    field.setTextFormat(sizeOnly);
}

bool TextFit::fits(const rt::TextField& field) {
    const double gutters = 2 * rt::EstimatedTextLayout::kGutter;
    const double room = field.boxWidth() - gutters + 0.5;
    if (field.textWidth() > room) return false;
    // A line of text is drawn whole even where the art's box is a little short of its leading; only a
    // wrapped field's lines are counted against its height.
    if (!field.wordWrap) return true;
    if (field.textHeight() > field.boxHeight() - gutters + 0.5) return false;
    // A wrapped layout breaks a word that is wider than the box: measure each word on a line of its own.
    rt::TextField probe;
    probe.setDefaultTextFormat(field.defaultTextFormat());
    std::istringstream words(field.text());
    for (std::string word; words >> word;) {
        probe.setText(word);
        if (probe.textWidth() > room) return false;
    }
    return true;
}

double TextFit::fit(rt::TextField& field, const std::string& text, double size, double smallest) {
    field.setText(text);
    setSize(field, size);
    while (size > smallest && !fits(field)) {
        size = std::max(smallest, size - 1);
        setSize(field, size);
    }
    return size;
}

}  // namespace lark

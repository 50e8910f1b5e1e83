/*
 * Combines two partial formats so that every field set in the argument wins and each unset field
 * keeps this format's value.
 */
#include "runtime/display/TextFormat.h"

namespace rt {

TextFormat TextFormat::merged(const TextFormat& o) const {
    TextFormat r = *this;
    if (o.font) r.font = o.font;
    if (o.size) r.size = o.size;
    if (o.color) r.color = o.color;
    // Tests only that the optional holds a value, so an explicit false in o still overrides.
    if (o.bold) r.bold = o.bold;
    if (o.italic) r.italic = o.italic;
    if (o.underline) r.underline = o.underline;
    if (o.align) r.align = o.align;
    if (o.leftMargin) r.leftMargin = o.leftMargin;
    if (o.rightMargin) r.rightMargin = o.rightMargin;
    if (o.indent) r.indent = o.indent;
    if (o.leading) r.leading = o.leading;
    if (o.letterSpacing) r.letterSpacing = o.letterSpacing;
    return r;
}

}  // namespace rt

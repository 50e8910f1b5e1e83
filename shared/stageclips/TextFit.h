// Fitting a text to its field's box: the size steps down from the size the art gives until the text fits its
// width (a wrapped field: its lines fit the height too, and every word stays whole on its line), never below
// the smallest size.
#pragma once

#include "runtime/display/TextField.h"

namespace lark {

class TextFit {
public:
    // Sets the text at `size` and smaller until it fits; returns the size chosen.
    static double fit(rt::TextField& field, const std::string& text, double size, double smallest);
    // True when the field's text fits its box as the class comment says.
    static bool fits(const rt::TextField& field);
    static void setSize(rt::TextField& field, double size);
};

}  // namespace lark

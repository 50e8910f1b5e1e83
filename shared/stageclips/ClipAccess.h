// Writes on children that a clip looks up by name: a child the document does not have is skipped, so a
// missing text field or button never takes the program down.
#pragma once

#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextField.h"

namespace lark {

inline void setTextIf(const rt::TextFieldPtr& field, const std::string& text) {
    if (field) field->setText(text);
}

inline void showIf(const rt::DisplayObjectPtr& object, bool visible) {
    if (object) object->setVisible(visible);
}

}  // namespace lark

// The share sheet's stand-in on the desktop: the text to share goes to the clipboard, and a trace line says
// so. The window installs the clipboard setter; without one nothing is shared (and the trace says that).
#pragma once

#include <functional>
#include <string>

#include "runtime/value/Value.h"

namespace rt {

class Share {
public:
    using ClipboardSetter = std::function<bool(const std::string& text)>;
    static void setClipboard(ClipboardSetter setter);

    // The arguments of a share sheet; only the text is used. True when the text reached the clipboard.
    static bool share(const std::string& text, const Value& image = Value(), const std::string& link = "",
                      const Value& options = Value());
};

}  // namespace rt

/*
 * Keeps one process-wide clipboard setter. share() passes only the text to it and traces whether
 * the text was copied.
 */
#include "runtime/net/Share.h"

#include "runtime/net/NetText.h"
#include "runtime/value/Trace.h"

namespace rt {

namespace {

Share::ClipboardSetter& clipboard() {
    static Share::ClipboardSetter setter;
    return setter;
}

}  // namespace

void Share::setClipboard(ClipboardSetter setter) {
    clipboard() = std::move(setter);
}

bool Share::share(const std::string& text, const Value&, const std::string&, const Value&) {
    // Copied, so the function stays alive even if it calls setClipboard while running.
    const ClipboardSetter setter = clipboard();
    if (setter && setter(text)) {
        traceLine("share: copied to the clipboard: " + net::printable(text));
        return true;
    }
    traceLine("share: no clipboard available, nothing shared: " + net::printable(text));
    return false;
}

}  // namespace rt

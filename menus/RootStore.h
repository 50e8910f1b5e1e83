// The root's local stores as the menus reach them: by the name of the root field that holds one (`sopic`,
// the main store; `myLang`, the word-list language), through the by-name road to the root, since the menus
// cannot see the root's type.
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/store/SharedObject.h"

namespace lark {

class RootStore {
public:
    // The store the root's field `field` holds; null without a root or a store there.
    static rt::SharedObjectPtr get(const rt::DisplayObject& from, const char* field);
    // Writes that store out now; nothing without one.
    static void flush(const rt::DisplayObject& from, const char* field);
};

}  // namespace lark

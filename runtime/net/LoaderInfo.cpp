/*
 * Script property lookup. content is null before a picture loads, and loader is null once the
 * weakly held Loader is destroyed.
 */
#include "runtime/net/LoaderInfo.h"

#include "runtime/net/Loader.h"

namespace rt {

Value LoaderInfo::get(const std::string& name) const {
    if (name == "content") return content_ ? Value(content_) : Value(nullptr);
    if (name == "loader") {
        auto l = loader();
        return l ? Value(l) : Value(nullptr);
    }
    return EventDispatcher::get(name);
}

}  // namespace rt

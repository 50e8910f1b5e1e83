/*
 * Keeps one process-wide map from a C++ type to its registered name; emplace leaves an existing
 * entry untouched, so a type's first name stays and later registrations are ignored.
 */
#include "runtime/value/ClassNames.h"

#include <unordered_map>

namespace rt {

namespace {

std::unordered_map<std::type_index, std::string>& names() {
    static std::unordered_map<std::type_index, std::string> n;
    return n;
}

}  // namespace

void registerClassName(std::type_index type, const std::string& name) { names().emplace(type, name); }

const std::string* registeredClassName(std::type_index type) {
    auto it = names().find(type);
    return it == names().end() ? nullptr : &it->second;
}

std::string classNameOr(std::type_index type, const char* fallback) {
    const std::string* n = registeredClassName(type);
    return n ? *n : std::string(fallback);
}

}  // namespace rt

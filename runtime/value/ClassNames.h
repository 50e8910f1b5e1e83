// The names classes answer from className(): the document symbol, linkage or sound name each class is
// registered under. A class is named once, at its registration; no class writes its name again by hand.
#pragma once

#include <string>
#include <typeindex>

namespace rt {

// Records `name` for `type`; the first registration of a type stays.
void registerClassName(std::type_index type, const std::string& name);
// The name registered for `type`, or null.
const std::string* registeredClassName(std::type_index type);
// The registered name of `type`, else `fallback`.
std::string classNameOr(std::type_index type, const char* fallback);

}  // namespace rt

#include "shared/tween/CallbackScope.h"

#include <vector>

namespace lark {

namespace {
std::vector<rt::Value>& stack() {
    static auto* s = new std::vector<rt::Value>();  // never destroyed: callbacks may run during teardown
    return *s;
}
}  // namespace

CallbackScope::CallbackScope(const rt::Value& self) { stack().push_back(self); }
CallbackScope::~CallbackScope() { stack().pop_back(); }

rt::Value CallbackScope::current() { return stack().empty() ? rt::Value() : stack().back(); }

}  // namespace lark

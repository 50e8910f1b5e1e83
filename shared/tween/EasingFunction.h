// An easing function as a script-visible function value. The engine keeps the native pointer so that the
// per-frame update of a tween calls the equation directly instead of through an argument list.
#pragma once

#include "runtime/value/Object.h"

namespace lark {

class EasingFunction : public rt::Function {
public:
    using Native = double (*)(double t, double b, double c, double d, const rt::Value& params);

    explicit EasingFunction(Native fn);
    Native native() const { return native_; }
    // A function value calling `fn`; callable from scripts with (t, b, c, d[, params]).
    static rt::Value make(Native fn);
    // The native equation behind a function value, or null for any other function.
    static Native nativeOf(const rt::Value& fn);

private:
    Native native_;
};

}  // namespace lark

/*
 * The constructor wraps a native easing pointer twice. The lambda unpacks script arguments for
 * calls from scripts, and native_ keeps the raw pointer for nativeOf to hand back.
 */
#include "shared/tween/EasingFunction.h"

namespace lark {

namespace {
// A missing position reads as a default Value's number, so short argument lists still reach the
// equation.
double arg(const rt::Args& a, std::size_t i) { return i < a.size() ? a[i].toNumber() : rt::Value().toNumber(); }
}  // namespace

EasingFunction::EasingFunction(Native fn)
    : rt::Function([fn](const rt::Args& a) {
          // A missing fifth argument becomes null, not undefined.
          return rt::Value(fn(arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3), a.size() > 4 ? a[4] : rt::Value::null()));
      }),
      native_(fn) {}

rt::Value EasingFunction::make(Native fn) { return rt::Value(std::make_shared<EasingFunction>(fn)); }

EasingFunction::Native EasingFunction::nativeOf(const rt::Value& fn) {
    if (!fn.isFunction()) return nullptr;
    auto* e = dynamic_cast<const EasingFunction*>(fn.asFunction().get());
    // A function of any other class fails the cast and gives null.
    return e ? e->native() : nullptr;
}

}  // namespace lark

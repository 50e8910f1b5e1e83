// The object a tween callback runs on (its `this`): the callback's scope setting, else the tween's target.
// C++ callbacks usually capture what they need; a callback shared by several tweens reads current().
#pragma once

#include "runtime/value/Value.h"

namespace lark {

class CallbackScope {
public:
    // Makes `self` the current scope until destroyed; scopes nest when callbacks start other callbacks.
    explicit CallbackScope(const rt::Value& self);
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

    // The `this` of the tween callback running now; undefined outside one.
    static rt::Value current();
};

}  // namespace lark

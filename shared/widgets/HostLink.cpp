#include "shared/widgets/HostLink.h"

#include <cstdint>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace lark {

rt::Value HostLink::root(const rt::DisplayObject& from) {
    auto r = from.root();
    // A clip that is not under a timeline answers itself; that is no root to call.
    if (!r || r.get() == &from) return rt::Value();
    return rt::Value(r);
}

rt::Value HostLink::host(const rt::DisplayObject& from) {
    auto p = from.parent();
    return p ? rt::Value(p) : rt::Value();
}

rt::Value HostLink::pressed(const rt::Event* e) {
    if (!e || !e->target) return rt::Value(nullptr);
    return rt::Value(std::static_pointer_cast<rt::Object>(e->target));
}

void HostLink::listen(rt::EventDispatcher& button, const std::string& type, const rt::ObjectPtr& owner,
                      const std::string& member) {
    if (!owner) return;
    const std::string tag = "byName:" + member + "@" + std::to_string(reinterpret_cast<std::uintptr_t>(owner.get()));
    // Dropped first, so an entry left by a dead owner at the same address never stands in for this one;
    // the button still ends up with exactly one such listener.
    button.removeEventListener(type, tag);
    std::weak_ptr<rt::Object> weak = owner;
    button.addEventListener(type, tag, [weak, member](rt::Event& e) {
        if (auto o = weak.lock()) o->call(member, {pressed(&e)});
    });
}

}  // namespace lark

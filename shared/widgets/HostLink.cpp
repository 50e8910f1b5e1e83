#include "shared/widgets/HostLink.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"

namespace lark {

rt::DisplayObjectPtr HostLink::root(const rt::DisplayObject& from) {
    auto r = from.root();
    // A clip that is not under a timeline answers itself; that is no root to call.
    if (!r || r.get() == &from) return nullptr;
    return r;
}

rt::Value HostLink::rootField(const rt::DisplayObject& from, const std::string& name) {
    auto r = root(from);
    return r ? r->get(name) : rt::Value();
}

rt::Value HostLink::call(const rt::DisplayObject& from, const std::string& member, const rt::Args& args) {
    auto r = root(from);
    return r ? r->call(member, args) : rt::Value();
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

void HostLink::pressCallsRoot(rt::DisplayObject& button, const std::string& member) {
    // The handler holds nothing: the pressed object and its root are looked up when the press arrives, so
    // a button kept alive elsewhere never keeps a root alive.
    button.addEventListener(rt::MouseEvent::MOUSE_DOWN, "root." + member, [member](rt::Event& e) {
        auto target = std::dynamic_pointer_cast<rt::DisplayObject>(e.target);
        auto current = std::dynamic_pointer_cast<rt::DisplayObject>(e.currentTarget);
        if (!current) return;
        auto r = root(*current);
        if (!r) return;
        r->call(member, {target ? rt::Value(target) : rt::Value(nullptr)});
    });
}

rt::Value HostLink::mainStore(const rt::DisplayObject& from) {
    rt::Value store = rootField(from, "sopic");
    return store.isNullish() ? rt::Value() : store.get("data");
}

std::string HostLink::storedBest(const rt::DisplayObject& from, double game) {
    double best = mainStore(from).get("g" + rt::numberToString(game)).toNumber();
    return rt::numberToString(std::isnan(best) ? 0 : best);
}

void HostLink::makeButton(rt::DisplayObject& button, double num) {
    button.set("num", rt::Value(num));
    if (auto* sprite = dynamic_cast<rt::Sprite*>(&button)) {
        sprite->buttonMode = true;
        sprite->setMouseChildren(false);
    }
}

}  // namespace lark

#include "menus/RootLink.h"

#include <cmath>

#include "runtime/display/Sprite.h"
#include "runtime/events/Event.h"

namespace lark {

rt::DisplayObjectPtr RootLink::root(const rt::DisplayObject& from) {
    auto r = from.root();
    // A clip that is not under a timeline answers itself; that is no root to call.
    if (!r || r.get() == &from) return nullptr;
    return r;
}

rt::Value RootLink::call(const rt::DisplayObject& from, const std::string& member, const rt::Args& args) {
    auto r = root(from);
    return r ? r->call(member, args) : rt::Value();
}

void RootLink::pressCallsRoot(rt::DisplayObject& button, const std::string& member) {
    // The handler holds nothing: the pressed object and its root are looked up when the press arrives, so
    // a button kept alive elsewhere never keeps a root alive, and a press on a button that has left the
    // root's tree calls nothing.
    button.addEventListener(rt::MouseEvent::MOUSE_DOWN, "root." + member, [member](rt::Event& e) {
        auto target = std::dynamic_pointer_cast<rt::DisplayObject>(e.target);
        auto current = std::dynamic_pointer_cast<rt::DisplayObject>(e.currentTarget);
        if (!current) return;
        auto r = root(*current);
        if (!r) return;
        r->call(member, {target ? rt::Value(target) : rt::Value(nullptr)});
    });
}

rt::Value RootLink::mainStore(const rt::DisplayObject& from) {
    auto r = root(from);
    if (!r) return rt::Value();
    rt::Value store = r->get("sopic");
    return store.isNullish() ? rt::Value() : store.get("data");
}

std::string RootLink::storedBest(const rt::DisplayObject& from, double game) {
    double best = mainStore(from).get("g" + rt::numberToString(game)).toNumber();
    return rt::numberToString(std::isnan(best) ? 0 : best);
}

void RootLink::makeButton(rt::DisplayObject& button, double num) {
    button.set("num", rt::Value(num));
    if (auto* sprite = dynamic_cast<rt::Sprite*>(&button)) {
        sprite->buttonMode = true;
        sprite->setMouseChildren(false);
    }
}

}  // namespace lark

/*
 * Keeps a container's ordered child list, the parent links, events and focus that go with it, and
 * finds the pointer target under a stage point. Adding, removing and reordering all go through
 * children_, and the last child is frontmost for hit tests. Adding or removing sends ADDED or
 * REMOVED to the child and the stage events through its whole branch. Listeners may rearrange the
 * tree during those events, so each step checks the child's parent or index again afterwards. Hit
 * targeting walks the tree front to back through pick, and the property protocol exposes named
 * children after the built-in names.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>

#include "runtime/display/Stage.h"

namespace rt {

namespace {

// One collected object: the raw pointer to dispatch on, a hold from self() kept while the
// broadcast runs, and the life token checked before each dispatch.
struct Held {
    DisplayObject* obj;
    ObjectPtr hold;
    std::weak_ptr<void> life;
};

// Pre-order walk, so each container is listed before its children, and the children in list order.
void collect(DisplayObject* o, std::vector<Held>& out) {
    out.push_back({o, o->self(), o->lifeToken()});
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o)) {
        for (const auto& ch : c->children()) collect(ch.get(), out);
    }
}

// ADDED_TO_STAGE / REMOVED_FROM_STAGE to an object and every descendant, parents first. The list is taken
// first; an object that a listener has meanwhile taken off the stage hears nothing.
void broadcastStage(DisplayObject* top, const std::string& type) {
    std::vector<Held> all;
    collect(top, all);
    for (auto& h : all) {
        // Both checks run at dispatch time, not at collection time, because a listener earlier in
        // the list may have detached or destroyed this object.
        if (h.life.expired() || !h.obj->onStage()) continue;
        h.obj->dispatchEvent(std::make_shared<Event>(type));
    }
}

// Content means a non-interactive leaf was hit: it cannot be the target itself, so the container
// holding it decides.
enum class Pick { Miss, Content, Target };

// Hit targeting: children front to back; invisible branches skipped; masks clip; a non-interactive leaf
// counts as its container's content; a container with mouseEnabled off is not a target itself (its own
// content lets the pointer through) but its children still can be; mouseChildren off makes the container
// the target of anything hit inside it.
Pick pick(DisplayObject& o, const Matrix& toStage, const Point& pt, DisplayObjectPtr& out) {
    if (!o.visible() || !o.passesMask(pt)) return Pick::Miss;
    // A zero determinant (for example scaleX 0) cannot be inverted to local space, so nothing in
    // this branch can be hit.
    if (toStage.a * toStage.d - toStage.b * toStage.c == 0) return Pick::Miss;
    auto target = [&](DisplayObject& t) {
        // out stays null when the target is not shared-owned, but the search still stops.
        out = t.sharedIfOwned();
        return Pick::Target;
    };
    auto* c = dynamic_cast<DisplayObjectContainer*>(&o);
    if (!c) {
        Point l = toStage.inverted().apply(pt);
        if (!o.hitTestLocal(l.x, l.y)) return Pick::Miss;
        // An interactive leaf with mouseEnabled off gives Miss, not Content, so it never makes its
        // container the target.
        if (o.isInteractive()) return o.mouseEnabled() ? target(o) : Pick::Miss;
        return Pick::Content;
    }
    if (!c->mouseChildren()) {
        // With mouseChildren off, the whole branch is tested as one shape with invisible
        // descendants excluded, and the container takes the hit.
        if (c->mouseEnabled() && c->hitShapeWith(toStage, pt, true)) return target(*c);
        return Pick::Miss;
    }
    const auto& kids = c->children();
    // Reverse order is front to back, and the first Target wins.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& ch = **it;
        if (ch.isMask()) continue;
        // A child's stage matrix is its own transform followed by its parent's.
        Pick r = pick(ch, ch.localMatrix().then(toStage), pt, out);
        if (r == Pick::Target) return r;
        // With mouseEnabled off, the container drops the Content and keeps looking at the children
        // behind; a plain shape inside a disabled clip therefore lets the pointer through.
        if (r == Pick::Content && c->mouseEnabled()) return target(*c);
    }
    Point l = toStage.inverted().apply(pt);
    // The container's own graphics come last, behind every child.
    if (c->mouseEnabled() && c->hitTestLocal(l.x, l.y)) return target(*c);
    return Pick::Miss;
}

}  // namespace

// Clears the back pointer of children that other owners keep alive, so parentRaw() on them gives
// null instead of a destroyed container.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& ch : children_) {
        if (ch->parent_ == this) {
            ch->parent_ = nullptr;
            ch->parentLife_.reset();
        }
    }
}

DisplayObjectPtr DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
    return addChildAt(child, numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int index) {
    // Null and self are refused with null, and so is any ancestor of this container, because
    // adding one would make a cycle.
    if (!child || child.get() == this) return nullptr;
    // An ancestor cannot become its own descendant.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this)) return nullptr;
    // The copy keeps the child alive while its old parent removes it, since `child` may refer to
    // that parent's own list entry.
    DisplayObjectPtr keep = child;
    if (child->parentRaw() == this) {
        // Already ours, so the child is only reordered. addChild passes numChildren(), so
        // re-adding moves the child to the top, and setChildIndex clamps a negative index to 0.
        setChildIndex(child, std::min(index, numChildren() - 1));
        return keep;
    }
    // Normal removal, which sends the REMOVED and REMOVED_FROM_STAGE events.
    if (DisplayObjectContainer* old = child->parentRaw()) old->removeChild(child.get());
    if (DisplayObjectContainer* other = child->parentRaw()) {
        // A REMOVED listener put it somewhere else meanwhile: take it from there without more events.
        auto& v = other->children_;
        v.erase(std::remove(v.begin(), v.end(), keep), v.end());
        other->touch();
        other->childRemoved(keep);
    }
    // Clamped only after the removals, because listeners may have changed this list: index 10 with
    // three children appends at 3, and -1 inserts at 0.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    keep->parent_ = this;
    keep->parentLife_ = lifeToken();
    touch();
    keep->dispatchEvent(std::make_shared<Event>(Event::ADDED, true));
    // An ADDED listener may have moved the child away, so the stage broadcast follows only if it
    // is still here.
    if (keep->parentRaw() == this && onStage()) broadcastStage(keep.get(), Event::ADDED_TO_STAGE);
    return keep;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    // Held so the child outlives its erase and can be returned to the caller.
    DisplayObjectPtr keep = children_[static_cast<std::size_t>(i)];
    // Taken before the events, because listeners may move this container off the stage.
    Stage* stage = stageRaw();
    // Both events go out while the child is still attached, so bubbling reaches this container and
    // its ancestors, and stage listeners still find it on stage.
    keep->dispatchEvent(std::make_shared<Event>(Event::REMOVED, true));
    if (keep->onStage()) broadcastStage(keep.get(), Event::REMOVED_FROM_STAGE);
    // Listeners may have reordered or removed the child, so its index is looked up again.
    i = getChildIndex(keep.get());
    if (i < 0) return keep;  // a listener removed it already
    children_.erase(children_.begin() + i);
    keep->parent_ = nullptr;
    keep->parentLife_.reset();
    touch();
    // Keys must not go to a field that has left the stage.
    if (stage) {
        auto focus = stage->focus();
        // Clears focus when the focused object was inside the branch that just left the stage.
        if (focus && focus->stageRaw() != stage) stage->setFocus(nullptr);
    }
    // The hook runs after the parent link is cleared.
    childRemoved(keep);
    return keep;
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    DisplayObjectPtr c = getChildAt(index);
    return c ? removeChild(c.get()) : nullptr;
}

void DisplayObjectContainer::removeChildren() {
    // Iterates a copy, because each removal and its listeners change children_; removeChild skips
    // an entry that is no longer ours.
    std::vector<DisplayObjectPtr> all = children_;
    for (auto& c : all) removeChild(c.get());
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& c : children_) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index) {
    int from = getChildIndex(child.get());
    if (from < 0) return;
    // The child was found, so numChildren() is at least 1 and the clamp range is valid.
    int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to) return;
    auto b = children_.begin();
    // The rotation shifts the children in between by one place: in [A,B,C,D], moving A from 0 to 2
    // gives [B,C,A,D], and moving D from 3 to 1 gives [A,D,B,C].
    if (from < to)
        std::rotate(b + from, b + from + 1, b + to + 1);
    else
        std::rotate(b + to, b + from, b + from + 1);
    touch();
}

void DisplayObjectContainer::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    // A non-child gives index -1, which swapChildrenAt rejects.
    swapChildrenAt(getChildIndex(a.get()), getChildIndex(b.get()));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren() || a == b) return;
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
    touch();
}

bool DisplayObjectContainer::contains(const DisplayObject* d) const {
    // Walks d's parent chain upward, so this container itself counts and a null d gives false.
    for (const DisplayObject* p = d; p; p = p->parentRaw()) {
        if (p == this) return true;
    }
    return false;
}

DisplayObjectPtr DisplayObjectContainer::hitTarget(double stageX, double stageY) {
    DisplayObjectPtr out;
    if (pick(*this, concatenatedMatrix(), {stageX, stageY}, out) == Pick::Target) return out;
    // A point that hits nothing on the stage targets the stage itself; any other container returns
    // null.
    if (dynamic_cast<Stage*>(this)) return sharedIfOwned();
    return nullptr;
}

Value DisplayObjectContainer::get(const std::string& name) const {
    if (name == "numChildren") return numChildren();
    if (name == "mouseChildren") return mouseChildren_;
    // Built-in names and the object's own properties win over children, so a child named x cannot
    // hide the x position.
    if (isBuiltinProperty(name) || Object::has(name)) return DisplayObject::get(name);
    // Scripts reach named children as properties (`clip.tf_score`).
    if (auto c = getChildByName(name)) return Value(c);
    return DisplayObject::get(name);
}

void DisplayObjectContainer::set(const std::string& name, const Value& v) {
    if (name == "mouseChildren") return setMouseChildren(v.toBoolean());
    // Read-only: writes are dropped without effect.
    if (name == "numChildren") return;
    DisplayObject::set(name, v);
}

}  // namespace rt

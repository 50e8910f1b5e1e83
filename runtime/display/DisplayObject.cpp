/*
 * Implements display-object state and geometry. The position, scale, rotation and alpha setters
 * ignore NaN values and unchanged values; the visibility setter ignores unchanged values. All of
 * them call touch() only on a real change. A local matrix is built from these fields and chained
 * up the parents for coordinate conversion, bounds and hit tests. Bounds recurse through
 * containers, mapping each child's local bounds into the requested space. Parents are raw pointers
 * checked against a life token, so a destroyed parent reads as none. dispatchEvent fixes the
 * ancestor path once and then runs the capture, target and bubble phases. It skips objects that
 * died during the dispatch.
 */
#include "runtime/display/DisplayObject.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/value/Array.h"

namespace rt {

namespace {

// Exact values at the quarter turns so that a 90° rotation gives exact sizes.
void sinCos(double deg, double& s, double& c) {
    if (deg == 0) {
        s = 0, c = 1;
    } else if (deg == 90) {
        s = 1, c = 0;
    } else if (deg == 180) {
        s = 0, c = -1;
    } else if (deg == -90) {
        s = -1, c = 0;
    } else {
        // Other angles use the library functions; 45°, for example, gives s = c ≈ 0.7071.
        double r = deg * std::numbers::pi / 180;
        s = std::sin(r), c = std::cos(r);
    }
}

struct BoundsAcc {
    // Starts inverted (min +∞, max −∞), so any() stays false until a rectangle is added.
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    bool any() const { return minX <= maxX; }
    void add(const Rectangle& r) {
        minX = std::min(minX, r.x), minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.right()), maxY = std::max(maxY, r.bottom());
    }
};

void accumulate(const DisplayObject& o, const Matrix& m, BoundsAcc& acc) {
    Rectangle lb = o.localBounds();
    // An object with no content adds nothing. A line that has only a width or only a height still
    // counts.
    if (lb.width > 0 || lb.height > 0) acc.add(m.transformRect(lb));
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        // Each child's own matrix is applied before the parent's, so a grandchild's bounds pass
        // through every transform on the way.
        for (const auto& ch : c->children()) accumulate(*ch, ch->localMatrix().then(m), acc);
    }
}

// Bounds of `o` and its children after the matrix `m` (local to the wanted space).
Rectangle boundsWith(const DisplayObject& o, const Matrix& m) {
    BoundsAcc acc;
    accumulate(o, m, acc);
    // With nothing to measure, the result is an empty rectangle at the point where m puts the
    // local origin.
    if (!acc.any()) return {m.tx, m.ty, 0, 0};
    return {acc.minX, acc.minY, acc.maxX - acc.minX, acc.maxY - acc.minY};
}

// A zero determinant cannot be inverted; a scaleX of 0 gives one.
bool singular(const Matrix& m) { return m.a * m.d - m.b * m.c == 0; }

// Everything on the way from an object to the root, held for the length of a dispatch.
struct Hop {
    // The raw pointer is used to reach the ancestor. `hold` keeps a shared-owned ancestor alive
    // through the dispatch, and `life` shows whether one held by value has been destroyed.
    DisplayObject* obj;
    ObjectPtr hold;
    std::weak_ptr<void> life;
};

bool isDisplayProperty(const std::string& n) {
    // These names are handled by DisplayObject's get and set, not stored as dynamic properties;
    // isBuiltinProperty answers from this list.
    static const char* const names[] = {"x",      "y",      "scaleX", "scaleY", "rotation",     "alpha",
                                        "visible", "name",   "width",  "height", "mouseX",       "mouseY",
                                        "parent", "root",   "stage",  "mask",   "mouseEnabled", "cacheAsBitmap",
                                        "filters"};
    for (const char* s : names) {
        if (n == s) return true;
    }
    return false;
}

}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // Keeps the mask's user count equal to the number of objects that still name it.
    if (mask_) --mask_->maskUsers_;
}

bool DisplayObject::isBuiltinProperty(const std::string& name) { return isDisplayProperty(name); }

void DisplayObject::setX(double v) {
    // A NaN value is dropped, and an equal value causes no touch().
    if (std::isnan(v) || v == x_) return;
    x_ = v;
    touch();
}

void DisplayObject::setY(double v) {
    if (std::isnan(v) || v == y_) return;
    y_ = v;
    touch();
}

void DisplayObject::setScaleX(double v) {
    if (std::isnan(v) || v == scaleX_) return;
    scaleX_ = v;
    touch();
}

void DisplayObject::setScaleY(double v) {
    if (std::isnan(v) || v == scaleY_) return;
    scaleY_ = v;
    touch();
}

void DisplayObject::setRotation(double deg) {
    if (!std::isfinite(deg)) return;
    // Brings the angle into (−180, 180]: 370 becomes 10, 190 becomes −170, and −180 becomes 180.
    double r = std::fmod(deg, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    if (r == rotation_) return;
    rotation_ = r;
    touch();
}

void DisplayObject::setAlpha(double v) {
    if (std::isnan(v)) return;
    // Values outside the range are pinned to it: 1.5 becomes 1, and −0.2 becomes 0.
    v = std::clamp(v, 0.0, 1.0);
    if (v == alpha_) return;
    alpha_ = v;
    touch();
}

void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    touch();
}

// Measured in parent space: content of 100×50 with scaleX 2 has a width of 200.
double DisplayObject::width() const { return boundsWith(*this, localMatrix()).width; }
double DisplayObject::height() const { return boundsWith(*this, localMatrix()).height; }

// The parent-space size of an unrotated box is |scale| × local size; under rotation θ the box's extent
// along x is |sx|·w·|cos θ| + |sy|·h·|sin θ|. Setting the width solves that for |sx|, keeping its sign;
// at a quarter turn the width comes from the local height, so scaleY is the one that changes.
void DisplayObject::setWidth(double w) {
    if (std::isnan(w) || w < 0) return;
    // With this object as the space, the bounds are untransformed local bounds.
    Rectangle lb = getBounds(this);
    double s, c;
    sinCos(rotation_, s, c);
    s = std::abs(s), c = std::abs(c);
    if (lb.width > 0 && c > 1e-12) {
        // Example: local 100×50, scaleY 1, rotation 30° (c ≈ 0.866, s = 0.5), target w = 150 gives
        // (150 − 25) / 86.6 ≈ 1.443. A w smaller than the height's share clamps to 0.
        double mag = std::max(0.0, (w - std::abs(scaleY_) * lb.height * s) / (lb.width * c));
        setScaleX(scaleX_ < 0 ? -mag : mag);
    } else if (lb.height > 0 && s > 1e-12 && c <= 1e-12) {
        double mag = w / (lb.height * s);
        setScaleY(scaleY_ < 0 ? -mag : mag);
    }
}

void DisplayObject::setHeight(double h) {
    if (std::isnan(h) || h < 0) return;
    Rectangle lb = getBounds(this);
    double s, c;
    sinCos(rotation_, s, c);
    s = std::abs(s), c = std::abs(c);
    if (lb.height > 0 && c > 1e-12) {
        double mag = std::max(0.0, (h - std::abs(scaleX_) * lb.width * s) / (lb.height * c));
        setScaleY(scaleY_ < 0 ? -mag : mag);
    } else if (lb.width > 0 && s > 1e-12 && c <= 1e-12) {
        double mag = h / (lb.width * s);
        setScaleX(scaleX_ < 0 ? -mag : mag);
    }
}

DisplayObjectContainer* DisplayObject::parentRaw() const {
    // A parent whose life token has expired counts as no parent.
    return parent_ && !parentLife_.expired() ? parent_ : nullptr;
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parent() const {
    DisplayObjectContainer* p = parentRaw();
    if (!p) return nullptr;
    // Returns null when the parent is not shared-owned, even if parentRaw found it. Otherwise the
    // result shares ownership with the parent's self().
    ObjectPtr o = p->self();
    return o ? std::shared_ptr<DisplayObjectContainer>(o, p) : nullptr;
}

DisplayObjectPtr DisplayObject::sharedIfOwned() const {
    auto* me = const_cast<DisplayObject*>(this);
    ObjectPtr o = me->self();
    return o ? DisplayObjectPtr(o, me) : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObject::root() const {
    const DisplayObject* prev = nullptr;
    const DisplayObject* cur = this;
    while (const DisplayObject* p = cur->parentRaw()) prev = cur, cur = p;
    // On stage, the root is the timeline right under the stage.
    if (prev && dynamic_cast<const Stage*>(cur)) cur = prev;
    // Off stage, the root is the topmost ancestor. The result is null when that ancestor is not
    // shared-owned.
    return cur->sharedIfOwned();
}

Stage* DisplayObject::stageRaw() const {
    const DisplayObject* cur = this;
    while (const DisplayObject* p = cur->parentRaw()) cur = p;
    // Null when the topmost ancestor is not a Stage.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(cur));
}

std::shared_ptr<Stage> DisplayObject::stage() const {
    Stage* s = stageRaw();
    if (!s) return nullptr;
    ObjectPtr o = s->self();
    return o ? std::shared_ptr<Stage>(o, s) : nullptr;
}

Matrix DisplayObject::localMatrix() const {
    double s, c;
    sinCos(rotation_, s, c);
    // Scale, then rotate, then translate: scaleX 2, scaleY 1 and rotation 90 give a 0, b 2, c −1,
    // d 0.
    return {scaleX_ * c, scaleX_ * s, -scaleY_ * s, scaleY_ * c, x_, y_};
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    // Each parent's matrix is applied after the child's, ending in the space of the topmost
    // ancestor.
    for (const DisplayObject* p = parentRaw(); p; p = p->parentRaw()) m = m.then(p->localMatrix());
    return m;
}

Point DisplayObject::localToGlobal(const Point& p) const { return concatenatedMatrix().apply(p); }

Point DisplayObject::globalToLocal(const Point& p) const { return concatenatedMatrix().inverted().apply(p); }

double DisplayObject::mouseX() const {
    Stage* s = stageRaw();
    // Off stage, the pointer is taken to be the point (0, 0).
    return globalToLocal(s ? Point(s->pointerX, s->pointerY) : Point()).x;
}

double DisplayObject::mouseY() const {
    Stage* s = stageRaw();
    return globalToLocal(s ? Point(s->pointerX, s->pointerY) : Point()).y;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix m;
    // Maps this object's space to the top, then back down into `space`. A null space, or this
    // object, leaves the identity matrix.
    if (space && space != this) m = concatenatedMatrix().then(space->concatenatedMatrix().inverted());
    return boundsWith(*this, m);
}

Rectangle DisplayObject::localBounds() const { return {}; }

bool DisplayObject::hitTestLocal(double lx, double ly) const { return localBounds().contains(lx, ly); }

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    Matrix toStage = concatenatedMatrix();
    // Without shapeFlag, only the stage-space box is tested, and visibility is not checked.
    if (!shapeFlag) return boundsWith(*this, toStage).contains(stageX, stageY);
    // The object itself may be invisible here, but its children must be visible to count.
    return hitShapeWith(toStage, {stageX, stageY}, false);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return boundsWith(*this, concatenatedMatrix()).intersects(boundsWith(other, other.concatenatedMatrix()));
}

bool DisplayObject::hitShapeWith(const Matrix& toStage, const Point& stagePt, bool requireVisible) const {
    if (requireVisible && !visible_) return false;
    if (singular(toStage)) return false;  // scaled to nothing: nothing to hit
    // A point outside the mask misses this object and its whole subtree.
    if (!passesMask(stagePt)) return false;
    Point l = toStage.inverted().apply(stagePt);
    if (hitTestLocal(l.x, l.y)) return true;
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(this)) {
        const auto& kids = c->children();
        // The topmost child is tried first, and the search stops at the first hit.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            const DisplayObject& ch = **it;
            // A child used as a mask is never hit itself.
            if (ch.isMask()) continue;
            if (ch.hitShapeWith(ch.localMatrix().then(toStage), stagePt, true)) return true;
        }
    }
    return false;
}

bool DisplayObject::passesMask(const Point& stagePt) const {
    if (!mask_) return true;
    // A mask inside its own masked branch would recurse without end; a bounded depth ends it (as a miss).
    static thread_local int depth = 0;
    if (depth > 16) return false;
    ++depth;
    bool in = mask_->hitShapeWith(mask_->concatenatedMatrix(), stagePt, false);
    --depth;
    return in;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    // Masking with itself, or with the current mask, is ignored; null clears the mask.
    if (m.get() == this || m == mask_) return;
    if (mask_) --mask_->maskUsers_;
    mask_ = std::move(m);
    if (mask_) ++mask_->maskUsers_;
    touch();
}

Value DisplayObject::get(const std::string& n) const {
    // A missing object gives Value(nullptr), not an empty object value.
    auto ref = [](const auto& p) { return p ? Value(p) : Value(nullptr); };
    if (n == "x") return x_;
    if (n == "y") return y_;
    if (n == "scaleX") return scaleX_;
    if (n == "scaleY") return scaleY_;
    if (n == "rotation") return rotation_;
    if (n == "alpha") return alpha_;
    if (n == "visible") return visible_;
    if (n == "name") return name_;
    if (n == "width") return width();
    if (n == "height") return height();
    if (n == "mouseX") return mouseX();
    if (n == "mouseY") return mouseY();
    if (n == "parent") return ref(parent());
    if (n == "root") return ref(root());
    if (n == "stage") return ref(stage());
    if (n == "mask") return ref(mask_);
    if (n == "mouseEnabled") return mouseEnabled_;
    if (n == "cacheAsBitmap") return cacheAsBitmap;
    // Any other name falls through to Object's dynamic properties.
    return Object::get(n);
}

void DisplayObject::set(const std::string& n, const Value& v) {
    if (n == "x") return setX(v.toNumber());
    if (n == "y") return setY(v.toNumber());
    if (n == "scaleX") return setScaleX(v.toNumber());
    if (n == "scaleY") return setScaleY(v.toNumber());
    if (n == "rotation") return setRotation(v.toNumber());
    if (n == "alpha") return setAlpha(v.toNumber());
    if (n == "visible") return setVisible(v.toBoolean());
    if (n == "name") return setName(v.toString());
    if (n == "width") return setWidth(v.toNumber());
    if (n == "height") return setHeight(v.toNumber());
    if (n == "mask") return setMask(v.as<DisplayObject>());
    if (n == "mouseEnabled") return setMouseEnabled(v.toBoolean());
    if (n == "cacheAsBitmap") {
        cacheAsBitmap = v.toBoolean();
        return;
    }
    if (n == "filters") {
        // Scripts can only clear filters by assignment; filter objects are set from code.
        if (v.isNullish() || (v.isArray() && v.asArray()->length() == 0)) setFilters({});
        return;
    }
    if (n == "mouseX" || n == "mouseY" || n == "parent" || n == "root" || n == "stage") return;  // read-only
    Object::set(n, v);
}

bool DisplayObject::dispatchEvent(const std::shared_ptr<Event>& in) {
    if (!in) return true;
    std::shared_ptr<Event> e = in;
    // An event that has already been dispatched is cloned, so the original keeps its fields; the
    // clone's stop flags are cleared.
    if (e->target) {
        e = in->clone();
        e->resetPropagation();
    }
    ObjectPtr keep = self();
    // An object that is not shared-owned gets a null target.
    e->target = keep ? EventDispatcherPtr(keep, this) : nullptr;
    std::weak_ptr<void> myLife = lifeToken();

    // The path is fixed before any listener runs, as in the language: changes to the tree during the
    // dispatch do not change who hears this event.
    std::vector<Hop> path;
    // A non-bubbling event still reaches listening ancestors in the capture phase, so the path is
    // built only when one of them listens for this type.
    bool needPath = e->bubbles;
    if (!needPath) {
        for (const DisplayObject* p = parentRaw(); p && !needPath; p = p->parentRaw())
            needPath = p->hasEventListener(e->type);
    }
    if (needPath) {
        // The path is stored nearest parent first.
        for (DisplayObject* p = parentRaw(); p; p = p->parentRaw()) path.push_back({p, p->self(), p->lifeToken()});
    }

    auto* mouse = dynamic_cast<MouseEvent*>(e.get());
    auto visit = [&](DisplayObject* obj, const ObjectPtr& hold, int phase, bool capture) {
        e->eventPhase = phase;
        e->currentTarget = hold ? EventDispatcherPtr(hold, obj) : nullptr;
        if (mouse) {
            // localX and localY are recomputed for each object the event visits.
            Point l = obj->globalToLocal({mouse->stageX, mouse->stageY});
            mouse->localX = l.x, mouse->localY = l.y;
        }
        obj->deliver(*e, capture);
        return !e->propagationStopped();
    };

    bool go = true;
    // Capture runs from the top ancestor down to the nearest parent.
    for (auto it = path.rbegin(); go && it != path.rend(); ++it) {
        if (!it->life.expired()) go = visit(it->obj, it->hold, Event::CAPTURING_PHASE, true);
    }
    // The target phase runs only if this object is still alive after capture.
    if (go && !myLife.expired()) go = visit(this, keep, Event::AT_TARGET, false);
    if (e->bubbles) {
        // Bubbling runs from the nearest parent up, and stops as soon as propagation is stopped.
        for (auto it = path.begin(); go && it != path.end(); ++it) {
            if (!it->life.expired()) go = visit(it->obj, it->hold, Event::BUBBLING_PHASE, false);
        }
    }
    // Cleared so that an event kept after the dispatch no longer points to the last listener's
    // object.
    e->currentTarget = nullptr;
    // Returns false when a listener prevented the default action.
    return !e->isDefaultPrevented();
}

bool DisplayObject::willTrigger(const std::string& type) const {
    // Checks this object and every ancestor, for any phase.
    for (const DisplayObject* p = this; p; p = p->parentRaw()) {
        if (p->hasEventListener(type)) return true;
    }
    return false;
}

}  // namespace rt

/*
 * Adds dragging, drop-target lookup and scripted property access to sprites, whose content comes
 * from their own Graphics. One shared DragState holds the sprite being dragged. startDrag fills
 * it, updateDrag moves the sprite for each pointer position it is given, and stopDrag or the end
 * of the sprite's lifetime releases it. Positions pass between stage space and the parent's space
 * through the display tree. dropTarget searches the tree from the stage for the topmost object
 * under the sprite's registration point.
 */
#include "runtime/display/Sprite.h"

#include <algorithm>

#include "runtime/display/Stage.h"

namespace rt {

namespace {

// One drag at a time, as with a single pointer. The sprite is held weakly: a dragged sprite that is
// dropped by everyone simply ends the drag.
struct DragState {
    Sprite* sprite = nullptr;
    std::weak_ptr<void> life;
    Point offset;  // sprite position minus pointer position, in the parent's space
    bool bounded = false;
    Rectangle bounds;
};

DragState& drag() {
    // A function-local static created on first use, so all sprites share one drag slot and a later
    // startDrag takes it over.
    static DragState d;
    return d;
}

Point pointerOf(const DisplayObject& d) {
    Stage* s = d.stageRaw();
    // Off stage there is no pointer, so the object's own origin in global space is used.
    return s ? Point(s->pointerX, s->pointerY) : d.localToGlobal({0, 0});
}

Point toParent(const DisplayObject& d, const Point& stagePt) {
    DisplayObjectContainer* p = d.parentRaw();
    return p ? p->globalToLocal(stagePt) : stagePt;
}

// The deepest visible object with content at a stage point, ignoring `skip` and everything inside it.
const DisplayObject* deepestAt(const DisplayObject& o, const Matrix& toStage, const Point& pt, const DisplayObject* skip) {
    if (&o == skip || !o.visible() || !o.passesMask(pt)) return nullptr;
    // A zero determinant collapses space and cannot be inverted for the local test, so that branch
    // reports no hit.
    if (toStage.a * toStage.d - toStage.b * toStage.c == 0) return nullptr;
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        const auto& kids = c->children();
        // Children are tried from last to first, so the topmost comes first, and masks are
        // skipped. Each child's transform is its local matrix followed by its parent's path to the
        // stage.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if ((*it)->isMask()) continue;
            if (auto* hit = deepestAt(**it, (*it)->localMatrix().then(toStage), pt, skip)) return hit;
        }
    }
    Point l = toStage.inverted().apply(pt);
    // The object itself is tested only after no child matched, with the stage point brought into
    // its local space.
    return o.hitTestLocal(l.x, l.y) ? &o : nullptr;
}

}  // namespace

void Sprite::startDrag(bool lockCenter, const Rectangle* bounds) {
    DragState& d = drag();
    Point pointer = pointerOf(*this);
    Point p = toParent(*this, pointer);
    d.sprite = this;
    d.life = lifeToken();
    // Locked to the centre: the registration point sits under the pointer.
    d.offset = lockCenter ? Point(0, 0) : Point(x() - p.x, y() - p.y);
    d.bounded = bounds != nullptr;
    if (bounds) d.bounds = *bounds;
    // Applies the position at once, so the bounds clamp holds before the pointer moves.
    updateDrag(pointer.x, pointer.y);
}

void Sprite::stopDrag() {
    DragState& d = drag();
    // Only the sprite that holds the drag can end it.
    if (d.sprite == this) {
        d.sprite = nullptr;
        d.life.reset();
    }
}

std::shared_ptr<Sprite> Sprite::dragged() {
    DragState& d = drag();
    if (!d.sprite || d.life.expired()) return nullptr;
    ObjectPtr o = d.sprite->self();
    // The aliasing constructor shares ownership with the sprite's own handle while pointing at the
    // Sprite, so no cast is needed.
    return o ? std::shared_ptr<Sprite>(o, d.sprite) : nullptr;
}

void Sprite::updateDrag(double stageX, double stageY) {
    DragState& d = drag();
    if (!d.sprite || d.life.expired()) return;
    Sprite& s = *d.sprite;
    Point p = toParent(s, {stageX, stageY});
    double nx = p.x + d.offset.x, ny = p.y + d.offset.y;
    if (d.bounded) {
        const Rectangle& b = d.bounds;
        // min and max allow bounds with a negative width or height: x 100 with width -50 limits x
        // to 50..100.
        nx = std::clamp(nx, std::min(b.x, b.right()), std::max(b.x, b.right()));
        ny = std::clamp(ny, std::min(b.y, b.bottom()), std::max(b.y, b.bottom()));
    }
    s.setX(nx);
    s.setY(ny);
}

std::shared_ptr<DisplayObject> Sprite::dropTarget() const {
    Stage* stage = stageRaw();
    if (!stage) return nullptr;
    Point at = localToGlobal({0, 0});
    // The point used is the sprite's registration point in stage space. The sprite and everything
    // inside it are skipped so the search never finds them.
    const DisplayObject* hit = deepestAt(*stage, stage->concatenatedMatrix(), at, this);
    // The stage itself is not reported as a drop target.
    return hit && hit != stage ? hit->sharedIfOwned() : nullptr;
}

Rectangle Sprite::localBounds() const { return graphics_.bounds(); }

bool Sprite::hitTestLocal(double lx, double ly) const { return graphics_.hitTest(lx, ly); }

Value Sprite::get(const std::string& name) const {
    if (name == "buttonMode") return buttonMode;
    if (name == "useHandCursor") return useHandCursor;
    if (name == "dropTarget") {
        auto t = dropTarget();
        return t ? Value(t) : Value(nullptr);
    }
    return DisplayObjectContainer::get(name);
}

void Sprite::set(const std::string& name, const Value& v) {
    if (name == "buttonMode") {
        buttonMode = v.toBoolean();
        return;
    }
    if (name == "useHandCursor") {
        useHandCursor = v.toBoolean();
        return;
    }
    // Read-only: writes are ignored.
    if (name == "dropTarget") return;
    DisplayObjectContainer::set(name, v);
}

}  // namespace rt

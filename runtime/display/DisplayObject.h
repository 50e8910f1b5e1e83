// Display list nodes. Objects are shared-owned: create them with make<T>() (or std::make_shared) and keep
// them in shared_ptrs; a parent owns its children, a child knows its parent weakly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

class DisplayObjectContainer;
class Stage;
class MovieClip;
class DisplayObject;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// A filter attached to a display object. Unknown kinds are kept and ignored by the renderer.
struct Filter {
    std::string kind;  // "glow", "dropShadow", "blur"
    std::uint32_t color = 0;
    double alpha = 1, blurX = 4, blurY = 4, strength = 1, distance = 4, angle = 45;
    int quality = 1;
    bool inner = false, knockout = false;
};

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    // Transform.
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    double rotation() const { return rotation_; }
    void setRotation(double deg);  // normalised into (-180, 180]
    double alpha() const { return alpha_; }
    void setAlpha(double v);  // clamped to [0, 1]
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const std::string& name() const { return name_; }
    void setName(const std::string& n) { name_ = n; }

    // Size from the transformed bounds in the parent's space; setting it rescales.
    double width() const;
    double height() const;
    // Virtual so a text field can resize its box instead of scaling.
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    std::shared_ptr<DisplayObjectContainer> parent() const;
    DisplayObjectContainer* parentRaw() const;  // also valid while the parent is being constructed
    // The topmost container (the root timeline when on stage, the top of a detached branch otherwise).
    std::shared_ptr<DisplayObject> root() const;
    // The nearest container above this object that is a T (a clip's own game: host<SpellingCheckGame>()),
    // or null. Defined in DisplayObjectContainer.h.
    template <class T>
    std::shared_ptr<T> host() const;
    std::shared_ptr<Stage> stage() const;
    Stage* stageRaw() const;  // the stage at the top of the parent chain, shared-owned or not
    bool onStage() const { return stageRaw() != nullptr; }
    // A shared pointer to this object when it is shared-owned, else null (never throws).
    DisplayObjectPtr sharedIfOwned() const;

    Matrix localMatrix() const;           // own transform (scale, rotation, translation)
    Matrix concatenatedMatrix() const;    // local to stage
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    double mouseX() const;                // pointer position in local space
    double mouseY() const;
    // Bounds of this object and its children in `space`'s coordinates (null: own local space).
    Rectangle getBounds(const DisplayObject* space) const;
    Rectangle getRect(const DisplayObject* space) const { return getBounds(space); }
    virtual Rectangle localBounds() const;  // own content (graphics, text box, bitmap) without children
    // Stage coordinates; shapeFlag tests the actual shapes instead of the bounding box.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // Own content hit (graphics fill/stroke, text box, bitmap) at a local point.
    virtual bool hitTestLocal(double lx, double ly) const;
    // Shape test of this object and its descendants at a stage point, given this object's local-to-stage
    // matrix; descendants that are invisible or serve as masks draw nothing and are skipped. Honours masks.
    bool hitShapeWith(const Matrix& toStage, const Point& stagePt, bool requireVisible) const;
    // False when this object has a mask and the stage point falls outside the mask's shapes.
    bool passesMask(const Point& stagePt) const;
    bool isMask() const { return maskUsers_ > 0; }  // masks are not drawn, hit or counted as content

    std::shared_ptr<DisplayObject> mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);
    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> f) { filters_ = std::move(f); }
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }
    bool cacheAsBitmap = false;  // accepted and ignored

    // InteractiveObject part (every display object answers; only interactive ones are targets).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    virtual bool isInteractive() const { return false; }

    // Property protocol: x, y, scaleX, scaleY, rotation, alpha, visible, name, width, height,
    // mouseX, mouseY, parent, root, stage, mouseEnabled; then exposed fields and dynamic properties.
    Value get(const std::string& name) const override;
    void set(const std::string& name, const Value& v) override;

    // Capture/target/bubble along the parent chain.
    bool dispatchEvent(const std::shared_ptr<Event>& e) override;
    using EventDispatcher::dispatchEvent;
    bool willTrigger(const std::string& type) const override;

    std::shared_ptr<DisplayObject> shared() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }
    std::string className() const override { return "DisplayObject"; }
    // Incremented on every visual change (renderers and benchmarks may use it).
    std::uint64_t changeCount() const { return changes_; }

protected:
    void touch() { ++changes_; }
    // True for the names DisplayObject::get answers itself (containers look up children only after these).
    static bool isBuiltinProperty(const std::string& name);

private:
    friend class DisplayObjectContainer;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, mouseEnabled_ = true;
    std::string name_;
    // The parent is held as a plain pointer checked by its life token, so a container can adopt
    // children while it is still being constructed.
    DisplayObjectContainer* parent_ = nullptr;
    std::weak_ptr<void> parentLife_;
    std::shared_ptr<DisplayObject> mask_;
    int maskUsers_ = 0;  // how many objects use this one as their mask
    std::vector<Filter> filters_;
    ColorTransform colorTransform_;
    std::uint64_t changes_ = 0;
};

template <class T, class... A>
std::shared_ptr<T> make(A&&... a) {
    return std::make_shared<T>(std::forward<A>(a)...);
}

}  // namespace rt

#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { touch(); return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    bool buttonMode = false;
    bool useHandCursor = true;

    // Dragging follows the pointer from the frame loop until stopDrag; `bounds` limits x/y in the parent.
    void startDrag(bool lockCenter = false, const Rectangle* bounds = nullptr);
    void stopDrag();
    std::shared_ptr<DisplayObject> dropTarget() const;
    // The sprite being dragged, if any, and the pointer move that moves it (called by input routing).
    static std::shared_ptr<Sprite> dragged();
    static void updateDrag(double stageX, double stageY);

    Rectangle localBounds() const override;
    bool hitTestLocal(double lx, double ly) const override;
    Value get(const std::string& name) const override;  // buttonMode, useHandCursor
    void set(const std::string& name, const Value& v) override;
    std::string className() const override { return "Sprite"; }

private:
    Graphics graphics_;
};

class Shape : public DisplayObject {
public:
    Graphics& graphics() { touch(); return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rectangle localBounds() const override { return graphics_.bounds(); }
    bool hitTestLocal(double lx, double ly) const override { return graphics_.hitTest(lx, ly); }
    std::string className() const override { return "Shape"; }

private:
    Graphics graphics_;
};

using SpritePtr = std::shared_ptr<Sprite>;
using ShapePtr = std::shared_ptr<Shape>;

}  // namespace rt

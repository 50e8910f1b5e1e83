#pragma once

#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

class InteractiveFocus;

// The top of the display list. One stage per player; it knows the pointer position and keyboard focus.
class Stage : public DisplayObjectContainer {
public:
    Stage(double width = 400, double height = 700, double frameRate = 40);
    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double r);
    std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }
    void setFocus(const std::shared_ptr<DisplayObject>& f);
    double pointerX = 0, pointerY = 0;  // last pointer position in stage coordinates
    bool pointerDown = false;
    Value get(const std::string& name) const override;
    void set(const std::string& name, const Value& v) override;
    std::string className() const override { return "Stage"; }

private:
    double width_, height_, frameRate_;
    std::weak_ptr<DisplayObject> focus_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace rt

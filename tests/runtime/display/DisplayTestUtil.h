// Small builders shared by the display tests.
#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"

namespace rt::test {

// A sprite with a filled rectangle (local 0,0 .. w,h) placed at x, y.
inline SpritePtr rectSprite(const std::string& name, double x, double y, double w, double h) {
    auto s = make<Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

inline ShapePtr rectShape(const std::string& name, double x, double y, double w, double h) {
    auto s = make<Shape>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    s->graphics().beginFill(0x996633);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

inline std::string nameOf(const std::shared_ptr<EventDispatcher>& d) {
    auto o = std::dynamic_pointer_cast<DisplayObject>(d);
    return o ? o->name() : (d ? "?" : "null");
}

}  // namespace rt::test

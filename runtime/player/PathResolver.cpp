#include "runtime/player/PathResolver.h"

#include <cmath>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/player/PlayerError.h"
#include "runtime/store/SharedObject.h"
#include "runtime/value/Object.h"

namespace rt {

PathResolver::PathResolver(DisplayObjectPtr root) : root_(std::move(root)) {}

std::vector<std::string> PathResolver::split(const std::string& path) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        auto dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

Value PathResolver::read(const std::string& path) const {
    auto nothing = [&path]() { return PlayerError("no object at '" + path + "'"); };
    if (!root_) throw nothing();
    if (path.empty()) return Value(root_);
    Value cur(root_);
    for (const std::string& seg : split(path)) {
        if (seg.empty()) throw nothing();
        ObjectPtr obj = cur.isReference() ? cur.asObject() : nullptr;
        // Named children first: an instance name wins over a property of the same name, as on the timeline.
        if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(obj)) {
            if (DisplayObjectPtr child = c->getChildByName(seg)) {
                cur = Value(child);
                continue;
            }
        }
        if (!obj && !cur.isString()) throw nothing();
        Value next = cur.get(seg);
        if (next.isUndefined() && !(obj && obj->has(seg))) throw nothing();
        cur = next;
    }
    return cur;
}

DisplayObjectPtr PathResolver::find(const std::string& path) const {
    try {
        return read(path).as<DisplayObject>();
    } catch (const PlayerError&) {
        return nullptr;
    }
}

std::string PathResolver::format(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Undefined:
            return "undefined";
        case Value::Kind::Number:
            // JSON has no NaN or Infinity; the runtime's own text says what the value is.
            if (!std::isfinite(v.number())) return numberToString(v.number());
            return toJson(v);
        case Value::Kind::Function:
            return toJson(Value("[function]"));
        case Value::Kind::Object: {
            // Only plain objects are data; a clip or a timer prints as its description.
            ObjectPtr o = v.asObject();
            if (o && o->className() != "Object") return toJson(Value(v.toString()));
            return toJson(v);
        }
        default:
            return toJson(v);
    }
}

}  // namespace rt

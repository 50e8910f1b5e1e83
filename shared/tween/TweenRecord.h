// The record of one tween in the engine's list: its target, its window on the engine's clock, its easing,
// its animated properties and its callbacks. Callers (timed series of onUpdate calls) have no properties.
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/value/Value.h"
#include "shared/tween/PropertyRecord.h"

namespace lark {

// Property name -> record. Order carries no meaning; a removed name is gone from iteration and counts.
using PropertyMap = std::vector<std::pair<std::string, std::shared_ptr<PropertyRecord>>>;

class TweenRecord {
public:
    TweenRecord(const rt::Value& scope, double timeStart, double timeComplete, bool useFrames,
                const rt::Value& transition, const rt::Value& transitionParams);

    rt::Value scope;
    std::optional<PropertyMap> properties = PropertyMap{};  // empty for callers
    double timeStart;
    double timeComplete;
    bool useFrames;
    rt::Value transition;
    rt::Value transitionParams;
    rt::Value onStart = rt::Value::null();
    rt::Value onUpdate = rt::Value::null();
    rt::Value onComplete = rt::Value::null();
    rt::Value onOverwrite = rt::Value::null();
    rt::Value onError = rt::Value::null();
    rt::Value onStartParams = rt::Value::null();
    rt::Value onUpdateParams = rt::Value::null();
    rt::Value onCompleteParams = rt::Value::null();
    rt::Value onOverwriteParams = rt::Value::null();
    rt::Value onStartScope = rt::Value::null();
    rt::Value onUpdateScope = rt::Value::null();
    rt::Value onCompleteScope = rt::Value::null();
    rt::Value onOverwriteScope = rt::Value::null();
    rt::Value onErrorScope = rt::Value::null();
    bool rounded = false;
    bool isPaused = false;
    double timePaused = std::nan("");
    bool isCaller = false;
    double count = std::nan("");
    double timesCalled = 0;
    bool waitFrames = false;
    double skipUpdates = 0;
    double updatesSkipped = 0;
    bool hasStarted = false;

    // A copy with its own property records; with `omitCallbacks` the callbacks, their arguments and
    // their objects are left empty.
    std::shared_ptr<TweenRecord> clone(bool omitCallbacks) const;
    std::string toString() const;

    // Resolves the `base` inheritance of tween parameters. Without a base, `p` itself is returned.
    static rt::Value makePropertiesChain(const rt::Value& p);

    std::shared_ptr<PropertyRecord> property(const std::string& name) const;
    bool hasProperty(const std::string& name) const { return property(name) != nullptr; }
    bool removeProperty(const std::string& name);
    std::size_t propertyCount() const { return properties ? properties->size() : 0; }

    // The easing function at (t, b, c, d): callers time their calls with these four arguments only;
    // properties also pass `transitionParams`.
    double ease(double t, double b, double c, double d) const;
    double ease(double t, double b, double c, double d, const rt::Value& params) const;

private:
    using Native = double (*)(double, double, double, double, const rt::Value&);
    Native native() const;
    // The built-in equation behind `transition`, looked up again only when the field changes.
    mutable rt::Value easingSeen_;
    mutable Native native_ = nullptr;
};

}  // namespace lark

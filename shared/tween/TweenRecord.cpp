/*
 * Implements the per-tween record: copying it, printing it for traces, finding and dropping its
 * properties, and evaluating its easing. makePropertiesChain flattens a parameter object that has
 * a base key into a single object, merging each base ahead of the object that names it. Easing
 * uses a native function when EasingFunction::nativeOf finds one for the transition, otherwise it
 * calls the transition as a runtime function. The native lookup is cached in easingSeen_ and
 * native_, which native() updates even though it is const.
 */
#include "shared/tween/TweenRecord.h"

#include <algorithm>
#include <unordered_set>

#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "shared/tween/EasingFunction.h"
#include "shared/tween/TweenUtils.h"

namespace lark {

TweenRecord::TweenRecord(const rt::Value& scope, double timeStart, double timeComplete, bool useFrames,
                         const rt::Value& transition, const rt::Value& transitionParams)
    : scope(scope),
      timeStart(timeStart),
      timeComplete(timeComplete),
      useFrames(useFrames),
      transition(transition),
      transitionParams(transitionParams) {}

// Each PropertyRecord is copied through its own clone, so the copy's start and end values change
// independently of this record. With omitCallbacks the callbacks, their params and their scopes
// keep their defaults. The easing cache is not copied.
std::shared_ptr<TweenRecord> TweenRecord::clone(bool omitCallbacks) const {
    auto r = std::make_shared<TweenRecord>(scope, timeStart, timeComplete, useFrames, transition, transitionParams);
    if (properties) {
        r->properties = PropertyMap{};
        r->properties->reserve(properties->size());
        for (const auto& [name, prop] : *properties)
            r->properties->emplace_back(name, std::make_shared<PropertyRecord>(prop->clone()));
    } else {
        // A record with no property list gets a copy with no list, so a null list stays distinct
        // from an empty one.
        r->properties.reset();
    }
    r->skipUpdates = skipUpdates;
    r->updatesSkipped = updatesSkipped;
    if (!omitCallbacks) {
        r->onStart = onStart;
        r->onUpdate = onUpdate;
        r->onComplete = onComplete;
        r->onOverwrite = onOverwrite;
        r->onError = onError;
        r->onStartParams = onStartParams;
        r->onUpdateParams = onUpdateParams;
        r->onCompleteParams = onCompleteParams;
        r->onOverwriteParams = onOverwriteParams;
        r->onStartScope = onStartScope;
        r->onUpdateScope = onUpdateScope;
        r->onCompleteScope = onCompleteScope;
        r->onOverwriteScope = onOverwriteScope;
        r->onErrorScope = onErrorScope;
    }
    r->rounded = rounded;
    r->isPaused = isPaused;
    r->timePaused = timePaused;
    r->isCaller = isCaller;
    r->count = count;
    r->timesCalled = timesCalled;
    r->waitFrames = waitFrames;
    r->hasStarted = hasStarted;
    return r;
}

std::string TweenRecord::toString() const {
    using T = TweenUtils;
    std::string s = "\n[TweenRecord scope:" + T::textOf(scope) + ", properties:";
    if (properties) {
        bool first = true;
        for (const auto& [name, prop] : *properties) {
            if (!first) s += ",";
            first = false;
            s += "[name:" + name + ",valueStart:" + T::textOf(prop->valueStart) +
                 ",valueComplete:" + T::textOf(prop->valueComplete) + "]";
        }
    }
    s += ", timeStart:" + T::textOf(timeStart);
    s += ", timeComplete:" + T::textOf(timeComplete);
    s += ", useFrames:" + T::textOf(useFrames);
    s += ", transition:" + T::textOf(transition);
    s += ", transitionParams:" + T::textOf(transitionParams);
    // Only values that are true-like are printed, so a zero timesCalled, a false isPaused or a
    // missing onStart adds nothing to the text.
    auto opt = [&s](const char* label, const rt::Value& v) {
        if (v.toBoolean()) s += std::string(", ") + label + ":" + v.toString();
    };
    opt("skipUpdates", skipUpdates);
    opt("updatesSkipped", updatesSkipped);
    opt("onStart", onStart);
    opt("onUpdate", onUpdate);
    opt("onComplete", onComplete);
    opt("onOverwrite", onOverwrite);
    opt("onError", onError);
    opt("onStartParams", onStartParams);
    opt("onUpdateParams", onUpdateParams);
    opt("onCompleteParams", onCompleteParams);
    opt("onOverwriteParams", onOverwriteParams);
    opt("onStartScope", onStartScope);
    opt("onUpdateScope", onUpdateScope);
    opt("onCompleteScope", onCompleteScope);
    opt("onOverwriteScope", onOverwriteScope);
    opt("onErrorScope", onErrorScope);
    opt("rounded", rounded);
    opt("isPaused", isPaused);
    opt("timePaused", timePaused);
    opt("isCaller", isCaller);
    opt("count", count);
    opt("timesCalled", timesCalled);
    opt("waitFrames", waitFrames);
    opt("hasStarted", hasStarted);
    s += "]\n";
    return s;
}

namespace {

using Seen = std::unordered_set<const rt::Object*>;

rt::Value chain(const rt::Value& p, Seen& seen);

// A base resolved with its own bases; an array of bases merges its elements once, in order (no index
// keys). A base already being resolved further up contributes nothing, so a loop of bases ends.
rt::Value resolveBase(const rt::Value& base, Seen& seen) {
    // Only values that have an object behind them take part in loop detection; any other value has
    // a null key and is never marked as seen.
    const rt::Object* key = base.asObject().get();
    if (key && seen.count(key)) return rt::Value::null();
    if (key) seen.insert(key);
    rt::Value r;
    if (auto arr = base.asArray()) {
        rt::Args parts;
        for (const auto& e : arr->items()) parts.push_back(resolveBase(e, seen));
        r = TweenUtils::concatObjects(parts);
    } else {
        r = chain(base, seen);
    }
    // Unmarked on the way out, so only the bases being resolved further up are blocked. The same
    // base reached through two sibling branches still contributes both times.
    if (key) seen.erase(key);
    return r;
}

// The links are the base (or each element of a base array, in order) followed by p itself. Each
// link is merged into a fresh object after its own resolved bases. For example, p = {base:[A,B],
// x:1} becomes the merge of A, then B, then p.
rt::Value chain(const rt::Value& p, Seen& seen) {
    rt::Value base = p.get("base");
    // With no true-like base, p itself is returned, not a copy.
    if (!base.toBoolean()) return p;
    rt::Args links;
    if (auto arr = base.asArray())
        links.assign(arr->items().begin(), arr->items().end());
    else
        links.push_back(base);
    links.push_back(p);
    rt::Value result = rt::Value::newObject();
    for (rt::Value e : links) {
        rt::Value own = e.get("base");
        if (own.toBoolean()) e = TweenUtils::concatObjects({resolveBase(own, seen), e});
        result = TweenUtils::concatObjects({result, e});
    }
    // Drops the base key that the merged links carried over, so the result holds only settings and
    // properties.
    if (result.get("base").toBoolean()) result.asObject()->remove("base");
    return result;
}

}  // namespace

rt::Value TweenRecord::makePropertiesChain(const rt::Value& p) {
    Seen seen;
    // The starting object is marked first, so a base that leads back to it contributes nothing.
    if (const rt::Object* key = p.asObject().get()) seen.insert(key);
    return chain(p, seen);
}

// Linear search that returns the first entry with the name; it returns nullptr when there is no
// list or no such name.
std::shared_ptr<PropertyRecord> TweenRecord::property(const std::string& name) const {
    if (!properties) return nullptr;
    for (const auto& [n, prop] : *properties)
        if (n == name) return prop;
    return nullptr;
}

// Erases only the first entry with that name and returns false when there is no list or no match.
bool TweenRecord::removeProperty(const std::string& name) {
    if (!properties) return false;
    auto it = std::find_if(properties->begin(), properties->end(), [&](const auto& e) { return e.first == name; });
    if (it == properties->end()) return false;
    properties->erase(it);
    return true;
}

TweenRecord::Native TweenRecord::native() const {
    // Identity comparison: no reference counting on every eased value.
    if (!transition.strictEquals(easingSeen_)) {
        // The lookup runs again only when transition is no longer the same value as the one last
        // seen.
        easingSeen_ = transition;
        native_ = EasingFunction::nativeOf(transition);
    }
    return native_;
}

double TweenRecord::ease(double t, double b, double c, double d) const {
    // This overload passes null as params to a native function and calls a runtime function with
    // only four arguments.
    if (Native fn = native()) return fn(t, b, c, d, rt::Value::null());
    return transition.call({t, b, c, d}).toNumber();
}

double TweenRecord::ease(double t, double b, double c, double d, const rt::Value& params) const {
    if (Native fn = native()) return fn(t, b, c, d, params);
    return transition.call({t, b, c, d, params}).toNumber();
}

}  // namespace lark

/*
 * Runs every tween and timed caller in the program from one shared State. addTween and addCaller
 * resolve the transition, expand parameter keys through registered splitters and modifiers, and
 * append one record per target to the tween list. A hidden sprite's enterFrame listener advances
 * the clock and frame counters and runs updateTweens, which writes eased values onto targets,
 * fires onStart, onUpdate and onComplete, and removes finished records. Removal first nulls a
 * slot, and the frame pass erases it later, so indices held by loops and callbacks stay valid. The
 * lookup tables come from init and the register functions. The list and the listener exist only
 * between startEngine and stopEngine.
 */
#include "shared/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <unordered_map>

#include "runtime/clock/Clock.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Object.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/tween/CallbackScope.h"
#include "shared/tween/Equations.h"
#include "shared/tween/SpecialProperty.h"
#include "shared/tween/SpecialPropertyModifier.h"
#include "shared/tween/SpecialPropertySplitter.h"
#include "shared/tween/TweenUtils.h"

namespace lark {

using rt::Args;
using rt::Value;
using TweenPtr = std::shared_ptr<TweenRecord>;
using TweenList = std::vector<TweenPtr>;

// All engine data, reached only through state(). _currentTime is read from rt::getTimer on each
// frame, and _currentTimeFrame counts enter-frame events since the last startEngine.
struct TweenEngine::State {
    std::shared_ptr<rt::Sprite> _tween_controller_;
    bool _engineExists = false;
    std::uint64_t _frameGeneration = 0;  // the enter-frame registration the controller's listener lives in
    bool _inited = false;
    double _currentTime = std::nan("");
    double _currentTimeFrame = std::nan("");
    std::unique_ptr<TweenList> _tweenList;  // null while the engine is stopped
    // New tweens divide their delay and length by this, and setTimeScale rescales the tweens
    // already running.
    double _timeScale = 1;
    std::unordered_map<std::string, Value> _transitionList;
    std::unordered_map<std::string, std::shared_ptr<SpecialProperty>> _specialPropertyList;
    std::unordered_map<std::string, std::shared_ptr<SpecialPropertyModifier>> _specialPropertyModifierList;
    std::unordered_map<std::string, std::shared_ptr<SpecialPropertySplitter>> _specialPropertySplitterList;
};

TweenEngine::State& TweenEngine::state() {
    // Never destroyed: tweens hold their targets (clips, games), which must not be torn down after the
    // rest of the program's statics are gone.
    static auto* s = new State();
    return *s;
}

namespace {

// Both adding and removing the listener use this tag, so stopEngine removes exactly the listener
// that startEngine added.
const std::string kListenerTag = "TweenEngine.onEnterFrame";

// These keys configure a tween instead of naming a property to animate. addTween skips them, and
// also "base", when collecting properties.
bool isSetting(const std::string& key) {
    static const char* const settings[] = {
        "time",          "delay",          "useFrames",        "skipUpdates",       "transition",
        "transitionParams", "onStart",     "onUpdate",         "onComplete",        "onOverwrite",
        "onError",       "rounded",        "onStartParams",    "onUpdateParams",    "onCompleteParams",
        "onOverwriteParams", "onStartScope", "onUpdateScope",  "onCompleteScope",   "onOverwriteScope",
        "onErrorScope"};
    for (const char* s : settings)
        if (key == s) return true;
    return false;
}

// A missing or non-numeric time or delay becomes 0. With both at 0, a tween is applied at once.
double numberOr0(const Value& v) {
    double n = v.toNumber();
    return std::isnan(n) ? 0 : n;
}

// Anything that is not an array yields no items. A splitter or modifier returning a non-array
// therefore contributes nothing, and non-array callback params pass no arguments.
std::vector<Value> itemsOf(const Value& v) {
    if (auto arr = v.asArray()) return arr->items();
    return {};
}

// A missing name yields a default-constructed value: a null shared_ptr, or an empty Value for
// transitions. Callers test for these as "not registered".
template <class Map>
auto lookup(const Map& m, const std::string& name) -> typename Map::mapped_type {
    auto it = m.find(name);
    return it == m.end() ? typename Map::mapped_type() : it->second;
}

// The targets of addTween/addCaller: a copy of an array, else the one value.
Args targetsOf(const Value& v) {
    if (auto arr = v.asArray()) return arr->items();
    return {v};
}

}  // namespace

// Every member is static. An instance only prints this warning.
TweenEngine::TweenEngine() { rt::traceLine("TweenEngine is a static class and should not be instantiated."); }

// ---- creation -----------------------------------------------------------------------------------

bool TweenEngine::resolveTransition(const Value& given, Value& out) {
    // A string name is lower-cased before lookup, so "easeInQuad" finds "easeinquad". A function
    // is used as given. A falsy value such as null or 0, or a name that is not registered, falls
    // back to the default. Only a truthy value that is neither a string nor a function fails.
    State& st = state();
    out = Value();
    if (given.isString()) {
        out = lookup(st._transitionList, rt::str::toLowerCase(given.string()));
    } else if (given.isFunction()) {
        out = given;
    } else if (given.toBoolean()) {
        printError("The transition " + given.toString() + " is neither a name nor a function; no tween was created.");
        return false;
    }
    // If "easeoutexpo" itself is not registered, out stays an empty Value and the result is still
    // true.
    if (!out.isFunction()) out = lookup(st._transitionList, "easeoutexpo");
    return true;
}

// Returns false, with nothing added, when the target is falsy, the parameters are not an object,
// or the transition is rejected. Otherwise it returns true, even when no key named an animatable
// property.
bool TweenEngine::addTween(const Value& p_scopes, const Value& p_parameters) {
    // A falsy target is rejected without an error message.
    if (!p_scopes.toBoolean()) return false;
    Args rScopes = targetsOf(p_scopes);
    if (!p_parameters.isObject()) {
        printError("addTween() needs a parameter object; no tween was created.");
        return false;
    }
    Value p_obj = TweenRecord::makePropertiesChain(p_parameters);

    State& st = state();
    // The tables must be filled before the transition and the special-property names are looked up
    // below.
    if (!st._inited) init();
    Value rTransition;
    if (!resolveTransition(p_obj.get("transition"), rTransition)) return false;
    // If the engine was stopped, starting it here refreshes _currentTime. Otherwise the start and
    // end times computed below would use a clock reset to 0.
    ensureEngine();

    const double rTime = numberOr0(p_obj.get("time"));
    const double rDelay = numberOr0(p_obj.get("delay"));

    // Properties to animate, from plain keys, splitters and modifiers. A name entered twice keeps the last.
    struct Collected {
        std::string name;
        double valueComplete;
        Value originalValueComplete;
        double arrayIndex;
        bool isSpecialProperty = false;
        Value modifierFunction = Value::null();
        Value modifierParameters = Value::null();
    };
    // A vector rather than a map keeps the order in which keys were met. Properties are read and
    // written in that order on every update.
    std::vector<Collected> rProperties;
    // valueComplete is the numeric form of the value (NaN if it is not numeric). The value as
    // given is kept for a special property's preProcess.
    auto enter = [&rProperties](const std::string& name, const Value& value, double arrayIndex) {
        Collected c{name, value.toNumber(), value, arrayIndex};
        for (auto& p : rProperties)
            if (p.name == name) {
                p = std::move(c);
                return;
            }
        rProperties.push_back(std::move(c));
    };
    struct Modified {
        std::string name;
        Value function;
        Value parameters;
    };
    // Modifiers are attached after all keys are collected, so a modifier key may come before or
    // after the property it modifies.
    std::vector<Modified> modifiedProperties;

    if (rt::ObjectPtr params = p_obj.asObject()) {
        for (const std::string& istr : params->keys()) {
            if (isSetting(istr) || istr == "base") continue;
            Value value = p_obj.get(istr);
            // The splitter's entries are each entered as a property. An entry that names another
            // splitter is split once more, but entries from that second split are entered as plain
            // names even if they name a splitter.
            if (auto splitter = lookup(st._specialPropertySplitterList, istr)) {
                for (const Value& entry : itemsOf(splitter->splitValues.call({value, splitter->parameters}))) {
                    std::string name = entry.get("name").toString();
                    if (auto inner = lookup(st._specialPropertySplitterList, name)) {
                        for (const Value& e2 : itemsOf(inner->splitValues.call({entry.get("value"), inner->parameters})))
                            enter(e2.get("name").toString(), e2.get("value"), e2.get("arrayIndex").toNumber());
                    } else {
                        enter(name, entry.get("value"), entry.get("arrayIndex").toNumber());
                    }
                }
            } else if (auto modifier = lookup(st._specialPropertyModifierList, istr)) {
                // If two modifier entries name the same property, the later entry's function and
                // parameters win.
                for (const Value& entry : itemsOf(modifier->modifyValues.call({value}))) {
                    std::string name = entry.get("name").toString();
                    Modified m{name, modifier->getValue, entry.get("parameters")};
                    auto it = std::find_if(modifiedProperties.begin(), modifiedProperties.end(),
                                           [&](const Modified& x) { return x.name == name; });
                    if (it != modifiedProperties.end())
                        *it = std::move(m);
                    else
                        modifiedProperties.push_back(std::move(m));
                }
            } else {
                enter(istr, value, std::nan(""));
            }
        }
    }

    // Names in the special-property table are flagged for get/set through functions. Other names
    // are checked only against the first target. A name missing there prints a warning but is
    // still animated.
    for (auto& p : rProperties) {
        if (st._specialPropertyList.count(p.name)) {
            p.isSpecialProperty = true;
        } else if (!rScopes.empty() && rScopes[0].get(p.name).isNullish()) {
            printError("The property '" + p.name + "' doesn't seem to be a normal object property of " +
                       rScopes[0].toString() + " or a registered special property.");
        }
    }
    // A modifier naming a property that no key collected has nothing to attach to and is dropped.
    for (const auto& m : modifiedProperties) {
        for (auto& p : rProperties)
            if (p.name == m.name) {
                p.modifierFunction = m.function;
                p.modifierParameters = m.parameters;
            }
    }

    const bool useFrames = p_obj.get("useFrames").looseEquals(Value(true));
    const Value transitionParams = p_obj.get("transitionParams");
    for (const Value& scope : rScopes) {
        PropertyMap nProperties;
        nProperties.reserve(rProperties.size());
        // Each target gets its own records and a fresh extra object, so special-property scratch
        // state is never shared between targets. valueStart stays NaN until the tween's first
        // update reads it.
        for (const auto& p : rProperties)
            nProperties.emplace_back(p.name, std::make_shared<PropertyRecord>(
                                                 std::nan(""), p.valueComplete, p.originalValueComplete, p.arrayIndex,
                                                 Value::newObject(), p.isSpecialProperty, p.modifierFunction,
                                                 p.modifierParameters));
        auto nTween = newRecord(scope, p_obj, rTime, rDelay, useFrames, rTransition, transitionParams);
        nTween->properties = std::move(nProperties);
        nTween->rounded = p_obj.get("rounded").toBoolean();
        nTween->skipUpdates = p_obj.get("skipUpdates").toNumber();

        // Runs before the push, so the new tween never overwrites itself. Earlier tweens on the
        // same target whose time overlaps lose the properties named here.
        removeTweensByTime(nTween->scope, *nTween->properties, nTween->timeStart, nTween->timeComplete);
        // The list can be null if the engine was stopped since ensureEngine, for instance by code
        // run in an onOverwrite callback.
        if (!st._tweenList) startEngine();
        st._tweenList->push_back(nTween);
        // With time and delay both 0, start and end equal the current time. The single update
        // below writes the end values, fires onUpdate and onComplete, and then nulls the slot.
        if (rTime == 0 && rDelay == 0) {
            const std::size_t myT = st._tweenList->size() - 1;
            updateTweenByIndex(myT);
            removeTweenByIndex(myT);
        }
    }
    return true;
}

// Times use the current clock (milliseconds, seconds times 1000) or the frame counter, divided by
// the time scale. Example: time 2, delay 0.5, scale 2 and clock 10000 give a start of 10000 +
// 500/2 = 10250 and an end of 10000 + 2500/2 = 11250.
std::shared_ptr<TweenRecord> TweenEngine::newRecord(const Value& scope, const Value& p_obj, double rTime,
                                                   double rDelay, bool useFrames, const Value& rTransition,
                                                   const Value& transitionParams) {
    State& st = state();
    double start, end;
    if (useFrames) {
        start = st._currentTimeFrame + rDelay / st._timeScale;
        end = st._currentTimeFrame + (rTime + rDelay) / st._timeScale;
    } else {
        start = st._currentTime + (rDelay * 1000) / st._timeScale;
        end = st._currentTime + (rTime * 1000 + rDelay * 1000) / st._timeScale;
    }
    auto nTween = std::make_shared<TweenRecord>(scope, start, end, useFrames, rTransition, transitionParams);
    nTween->onStart = p_obj.get("onStart");
    nTween->onUpdate = p_obj.get("onUpdate");
    nTween->onComplete = p_obj.get("onComplete");
    nTween->onOverwrite = p_obj.get("onOverwrite");
    nTween->onError = p_obj.get("onError");
    nTween->onStartParams = p_obj.get("onStartParams");
    nTween->onUpdateParams = p_obj.get("onUpdateParams");
    nTween->onCompleteParams = p_obj.get("onCompleteParams");
    nTween->onOverwriteParams = p_obj.get("onOverwriteParams");
    nTween->onStartScope = p_obj.get("onStartScope");
    nTween->onUpdateScope = p_obj.get("onUpdateScope");
    nTween->onCompleteScope = p_obj.get("onCompleteScope");
    nTween->onOverwriteScope = p_obj.get("onOverwriteScope");
    nTween->onErrorScope = p_obj.get("onErrorScope");
    return nTween;
}

// Follows the same path as addTween but creates records with no properties and performs no
// overwrite step, so callers never displace one another.
bool TweenEngine::addCaller(const Value& p_scopes, const Value& p_parameters) {
    if (!p_scopes.toBoolean()) return false;
    Args rScopes = targetsOf(p_scopes);
    if (!p_parameters.isObject()) {
        printError("addCaller() needs a parameter object; no caller was created.");
        return false;
    }
    // Unlike addTween, the parameters are used as given, without makePropertiesChain.
    const Value& p_obj = p_parameters;

    State& st = state();
    if (!st._inited) init();
    Value rTransition;
    if (!resolveTransition(p_obj.get("transition"), rTransition)) return false;
    ensureEngine();

    const double rTime = numberOr0(p_obj.get("time"));
    const double rDelay = numberOr0(p_obj.get("delay"));
    const bool useFrames = p_obj.get("useFrames").looseEquals(Value(true));
    const Value transitionParams = p_obj.get("transitionParams");
    for (const Value& scope : rScopes) {
        auto nTween = newRecord(scope, p_obj, rTime, rDelay, useFrames, rTransition, transitionParams);
        // A null property list is how removeTweensByTime, affectTweens and getTweens recognise a
        // caller and pass over it.
        nTween->properties.reset();
        nTween->isCaller = true;
        // A missing count becomes NaN. The update step then neither calls onUpdate nor finishes
        // the caller, so it stays in the list until removed.
        nTween->count = p_obj.get("count").toNumber();
        nTween->waitFrames = p_obj.get("waitFrames").toBoolean();

        if (!st._tweenList) startEngine();
        st._tweenList->push_back(nTween);
        if (rTime == 0 && rDelay == 0) {
            const std::size_t myT = st._tweenList->size() - 1;
            updateTweenByIndex(myT);
            removeTweenByIndex(myT);
        }
    }
    return true;
}

// For each overlapping tween on the same target, removes the properties that also appear in
// p_properties. Example: an existing tween running 1000–2000 and a new one running 2000–3000 do
// not overlap, because 2000 > 2000 is false.
bool TweenEngine::removeTweensByTime(const Value& p_scope, const PropertyMap& p_properties, double p_timeStart,
                                     double p_timeComplete) {
    State& st = state();
    bool removed = false;
    if (!st._tweenList) return false;
    // Tweens appended by onOverwrite callbacks during this rule are not visited.
    const std::size_t tl = st._tweenList->size();
    // Both the list and its size are re-checked each round because an onOverwrite callback may
    // stop the engine or change the list.
    for (std::size_t i = 0; i < tl && st._tweenList && i < st._tweenList->size(); ++i) {
        TweenPtr t = (*st._tweenList)[i];
        // Nulled slots and callers, which have no properties, are never overwritten.
        if (!t || !t->properties || !p_scope.looseEquals(t->scope)) continue;
        // Strict on both sides: a tween that begins exactly when another ends leaves it alone.
        if (!(t->timeComplete > p_timeStart && t->timeStart < p_timeComplete)) continue;
        bool removedLocally = false;
        std::vector<std::string> names;
        // The names are copied first because removeProperty changes the property list while the
        // loop runs.
        for (const auto& e : *t->properties) names.push_back(e.first);
        for (const std::string& name : names) {
            bool held = std::any_of(p_properties.begin(), p_properties.end(),
                                    [&](const auto& e) { return e.first == name; });
            if (!held) continue;
            // onOverwrite fires once for each overlapping property, just before that property is
            // taken away.
            callBack(*t, t->onOverwrite, t->onOverwriteScope, t->onOverwriteParams, "onOverwrite");
            t->removeProperty(name);
            removedLocally = true;
            removed = true;
        }
        // A tween left with no properties is nulled, and the next frame pass erases it.
        if (removedLocally && t->propertyCount() == 0) removeTweenByIndex(i);
    }
    return removed;
}

// ---- the frame pass -----------------------------------------------------------------------------

bool TweenEngine::updateTweens() {
    // Returns false only when the list is absent or empty at the start. onEnterFrame then stops
    // the engine.
    State& st = state();
    if (!st._tweenList || st._tweenList->empty()) return false;
    // The length is read again every round: tweens added by callbacks are updated in this same pass.
    for (std::size_t i = 0; st._tweenList && i < st._tweenList->size(); ++i) {
        TweenPtr t = (*st._tweenList)[i];
        // Paused tweens are neither advanced nor removed. resumeTweenByIndex later shifts their
        // times.
        if (t && t->isPaused) continue;
        bool running;
        try {
            running = updateTweenByIndex(i);
        } catch (const std::exception& e) {
            // Thrown by an easing or special-property function rather than a callback: it would fail on
            // every frame, so the tween is dropped and the others go on.
            printError(TweenUtils::textOf(t ? t->scope : Value()) + " raised an error while being updated: " +
                       e.what());
            running = false;
        } catch (...) {
            printError(TweenUtils::textOf(t ? t->scope : Value()) + " raised an error while being updated.");
            running = false;
        }
        // A finished or failed tween is nulled first, and the check below erases it in the same
        // round.
        if (!running) removeTweenByIndex(i);
        // This also erases slots nulled earlier by zero-time tweens, removeTweens or overwrites.
        // Stepping i back makes the next round look at the entry that shifted into slot i.
        if (st._tweenList && i < st._tweenList->size() && !(*st._tweenList)[i]) {
            removeTweenByIndex(i, true);
            --i;  // unsigned wrap-around is undone by the loop's increment
        }
    }
    return true;
}

// Nulling keeps every other index valid for loops and callbacks in progress. Erasing shifts later
// entries down by one, which only updateTweens accounts for by stepping i back. Always returns
// true.
bool TweenEngine::removeTweenByIndex(std::size_t i, bool p_finalRemoval) {
    State& st = state();
    if (!st._tweenList || i >= st._tweenList->size()) return true;
    (*st._tweenList)[i] = nullptr;
    if (p_finalRemoval) st._tweenList->erase(st._tweenList->begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

// Returns true while the tween is waiting or running. Returns false once it has finished or when
// the slot is empty or its target is falsy; the caller then removes it.
bool TweenEngine::updateTweenByIndex(std::size_t i) {
    State& st = state();
    if (!st._tweenList || i >= st._tweenList->size()) return false;
    // Held for the whole update: a callback may remove this very tween.
    TweenPtr tTweening = (*st._tweenList)[i];
    if (!tTweening || !tTweening->scope.toBoolean()) return false;
    TweenRecord& tw = *tTweening;

    bool isOver = false;
    const double cTime = getCurrentTweeningTime(tw);
    // During the delay, onStart has not fired and no property has been read.
    if (cTime < tw.timeStart) return true;  // still waiting for its delay
    const Value& tScope = tw.scope;  // tw is held, and the engine never reassigns a record's scope

    if (tw.isCaller) {
        // A count that never ends the series would call forever within one frame.
        if (std::isfinite(tw.count)) {
            // With an ease returning b + c·t/d, call n + 1 is due at timeStart + span/count·(n+1).
            // Example: span 1000 and count 4 make calls due at 250, 500, 750 and 1000 ms after the
            // start. Without waitFrames, one frame at 600 makes every overdue call.
            double nv;
            do {
                const double span = tw.timeComplete - tw.timeStart;
                const double t = (span / tw.count) * (tw.timesCalled + 1);
                nv = tw.ease(t, tw.timeStart, span, span);
                if (cTime >= nv) {
                    callBack(tw, tw.onUpdate, tw.onUpdateScope, tw.onUpdateParams, "onUpdate");
                    tw.timesCalled += 1;
                    if (tw.timesCalled >= tw.count) {
                        isOver = true;
                        break;
                    }
                    // With waitFrames, at most one call is made per frame, even if several are
                    // overdue.
                    if (tw.waitFrames) break;
                }
            } while (cTime >= nv);
        }
    } else {
        // skipUpdates below 1, or NaN, means writing on every pass. Otherwise that many passes are
        // skipped between writes. Example: with 2, the counter goes 0, 1, 2, so one pass in every
        // three writes.
        bool mustUpdate = tw.skipUpdates < 1 || tw.skipUpdates == 0 || std::isnan(tw.skipUpdates) ||
                          tw.updatesSkipped >= tw.skipUpdates;
        // The last update always writes, even between skips, so the exact end values are set.
        if (cTime >= tw.timeComplete) {
            isOver = true;
            mustUpdate = true;
        }
        // onStart runs before the start values are read, so anything it sets on the target becomes
        // the starting point.
        if (!tw.hasStarted) {
            callBack(tw, tw.onStart, tw.onStartScope, tw.onStartParams, "onStart");
            // Indexed, re-checking the size: a special property's function may start a tween that takes
            // properties from this one.
            for (std::size_t k = 0; tw.properties && k < tw.properties->size(); ++k) {
                std::string name = (*tw.properties)[k].first;
                std::shared_ptr<PropertyRecord> prop = (*tw.properties)[k].second;
                std::shared_ptr<SpecialProperty> sp;
                if (prop->isSpecialProperty) sp = lookup(st._specialPropertyList, name);
                Value pv;
                if (sp) {
                    // preProcess may replace the end value before the start is read. It receives
                    // the end value as it was given.
                    if (sp->preProcess.toBoolean())
                        prop->valueComplete =
                            sp->preProcess.call({tScope, sp->parameters, prop->originalValueComplete, prop->extra})
                                .toNumber();
                    pv = sp->getValue.call({tScope, sp->parameters, prop->extra});
                } else {
                    pv = tScope.get(name);
                }
                const double n = pv.toNumber();
                // If the start is NaN, for example because the target lacks the property, start is
                // set equal to end and the property simply holds its end value.
                prop->valueStart = std::isnan(n) ? prop->valueComplete : n;
            }
            // The first running pass always writes, whatever skipUpdates says.
            mustUpdate = true;
            tw.hasStarted = true;
        }
        if (mustUpdate) {
            for (std::size_t k = 0; tw.properties && k < tw.properties->size(); ++k) {
                std::string name = (*tw.properties)[k].first;
                std::shared_ptr<PropertyRecord> prop = (*tw.properties)[k].second;
                double nv;
                if (isOver) {
                    nv = prop->valueComplete;  // exact end values on the last update
                } else if (prop->hasModifier) {
                    // A modifier receives the eased progress from 0 to 1 and computes the value
                    // itself from the start, end and its parameters.
                    const double e = tw.ease(cTime - tw.timeStart, 0, 1, tw.timeComplete - tw.timeStart,
                                             tw.transitionParams);
                    nv = prop->modifierFunction
                             .call({prop->valueStart, prop->valueComplete, e, prop->modifierParameters})
                             .toNumber();
                } else {
                    nv = tw.ease(cTime - tw.timeStart, prop->valueStart, prop->valueComplete - prop->valueStart,
                                 tw.timeComplete - tw.timeStart, tw.transitionParams);
                }
                // Rounding also applies to modifier results and to the final end values.
                if (tw.rounded) nv = rt::Math::round(nv);
                std::shared_ptr<SpecialProperty> sp;
                if (prop->isSpecialProperty) sp = lookup(st._specialPropertyList, name);
                // A special property is written through its setter with its parameters and extra
                // object. Any other property is set by name on the target.
                if (sp)
                    sp->setValue.call({tScope, nv, sp->parameters, prop->extra});
                else
                    tScope.set(name, Value(nv));
            }
            // onUpdate fires once per writing pass, after every property has been written.
            tw.updatesSkipped = 0;
            callBack(tw, tw.onUpdate, tw.onUpdateScope, tw.onUpdateParams, "onUpdate");
        } else {
            tw.updatesSkipped += 1;
        }
    }

    // onComplete follows the final writes and onUpdate. Returning false makes the caller remove
    // the tween.
    if (isOver) callBack(tw, tw.onComplete, tw.onCompleteScope, tw.onCompleteParams, "onComplete");
    return !isOver;
}

// ---- callbacks and errors -----------------------------------------------------------------------

void TweenEngine::callBack(const TweenRecord& tween, const Value& function, const Value& scope,
                           const Value& params, const char* name) {
    // A non-function handler is silently skipped.
    if (!function.isFunction()) return;
    // Held: the callback may clear the field it came from or drop the tween.
    const Value fn = function;
    // A falsy scope makes the tween's own target the object the callback runs against.
    const Value self = scope.toBoolean() ? scope : tween.scope;
    // Params that are not an array give the callback no arguments.
    Args args = itemsOf(params);
    // Every failure is routed, whatever was thrown, so one faulty callback cannot stop the other tweens.
    try {
        CallbackScope running(self);
        fn.call(args);
    } catch (const std::exception& e) {
        handleError(tween, Value(std::string(e.what())), e.what(), name);
    } catch (...) {
        handleError(tween, Value("unknown error"), "unknown error", name);
    }
}

// onError receives the target and the error. If onError itself throws, both messages are printed,
// and the failure is never passed on.
void TweenEngine::handleError(const TweenRecord& pTweening, const Value& pError, const std::string& stackText,
                              const std::string& pCallBackName) {
    const std::string who = TweenUtils::textOf(pTweening.scope);
    if (pTweening.onError.isFunction()) {
        const Value fn = pTweening.onError;
        const Value self = pTweening.onErrorScope.toBoolean() ? pTweening.onErrorScope : pTweening.scope;
        std::string second;
        try {
            CallbackScope running(self);
            fn.call({pTweening.scope, pError});
            return;
        } catch (const std::exception& e) {
            second = e.what();
        } catch (...) {
            second = "unknown error";
        }
        printError(who + " raised an error while executing the 'onError' handler. Original error:\n " + stackText +
                   "\nonError error: " + second);
    } else {
        printError(who + " raised an error while executing the '" + pCallBackName + "'handler. \n" + stackText);
    }
}

// Errors go to the trace output only and never stop the engine.
void TweenEngine::printError(const std::string& message) { rt::traceLine("## [TweenEngine] Error: " + message); }

// ---- tables -------------------------------------------------------------------------------------

void TweenEngine::init() {
    // Clears all four tables and then re-registers only the equations. Special properties,
    // modifiers, splitters and custom transitions registered earlier are lost.
    State& st = state();
    st._inited = true;
    st._transitionList.clear();
    Equations::init();
    st._specialPropertyList.clear();
    st._specialPropertyModifierList.clear();
    st._specialPropertySplitterList.clear();
}

// Lookups lower-case the requested name, so a transition can be found by string only if it is
// registered in lower case. A repeated name replaces the earlier entry.
void TweenEngine::registerTransition(const std::string& p_name, const Value& p_function) {
    State& st = state();
    if (!st._inited) init();
    st._transitionList[p_name] = p_function;
}

// Property names are matched exactly against parameter keys. A repeated name replaces the earlier
// entry.
void TweenEngine::registerSpecialProperty(const std::string& p_name, const Value& p_getFunction,
                                          const Value& p_setFunction, const Value& p_parameters,
                                          const Value& p_preProcessFunction) {
    State& st = state();
    if (!st._inited) init();
    st._specialPropertyList[p_name] =
        std::make_shared<SpecialProperty>(p_getFunction, p_setFunction, p_parameters, p_preProcessFunction);
}

// Matched exactly against parameter keys in addTween. A repeated name replaces the earlier entry.
void TweenEngine::registerSpecialPropertyModifier(const std::string& p_name, const Value& p_modifyFunction,
                                                  const Value& p_getFunction) {
    State& st = state();
    if (!st._inited) init();
    st._specialPropertyModifierList[p_name] = std::make_shared<SpecialPropertyModifier>(p_modifyFunction, p_getFunction);
}

// Used both by addTween and by removeTweens to expand one name into several. A repeated name
// replaces the earlier entry.
void TweenEngine::registerSpecialPropertySplitter(const std::string& p_name, const Value& p_splitFunction,
                                                  const Value& p_parameters) {
    State& st = state();
    if (!st._inited) init();
    st._specialPropertySplitterList[p_name] = std::make_shared<SpecialPropertySplitter>(p_splitFunction, p_parameters);
}

// ---- engine start and stop ----------------------------------------------------------------------

// Starts the engine when it is stopped. A new run of the player forgets every enter-frame listener: tweens of
// the run before can never tick again and belong to a stage that is gone, so they are dropped and the engine
// starts afresh.
void TweenEngine::ensureEngine() {
    State& st = state();
    // A change of generation means the listener no longer fires, so the engine is stopped before
    // being started again.
    if (st._engineExists && st._frameGeneration != rt::EnterFrameRegistry::instance().generation()) stopEngine();
    // The engine also restarts if the controller sprite is missing while the engine is marked as
    // existing.
    if (!st._engineExists || !st._tween_controller_) startEngine();
}

// Replaces the list, so any tweens still held are dropped. The frame counter restarts at 0 and the
// clock is read at once.
void TweenEngine::startEngine() {
    State& st = state();
    st._engineExists = true;
    st._frameGeneration = rt::EnterFrameRegistry::instance().generation();
    st._tweenList = std::make_unique<TweenList>();
    // A display object of its own, never on the display list: enterFrame reaches listeners anywhere. A
    // plain sprite, so that no timeline work (frame scripts, symbol binding) is ever involved.
    st._tween_controller_ = std::make_shared<rt::Sprite>();
    st._tween_controller_->addEventListener(rt::Event::ENTER_FRAME, kListenerTag,
                                            [](rt::Event& e) { TweenEngine::onEnterFrame(e); });
    st._currentTimeFrame = 0;
    updateTime();
}

// Drops every tween without firing any callbacks. Both clocks reset to 0 until the next start.
void TweenEngine::stopEngine() {
    State& st = state();
    st._engineExists = false;
    st._tweenList.reset();
    st._currentTime = 0;
    st._currentTimeFrame = 0;
    if (st._tween_controller_) st._tween_controller_->removeEventListener(rt::Event::ENTER_FRAME, kListenerTag);
    st._tween_controller_.reset();
}

void TweenEngine::updateTime() { state()._currentTime = rt::getTimer(); }

// Counts enter-frame events since startEngine. This is the clock for useFrames tweens.
void TweenEngine::updateFrame() { state()._currentTimeFrame += 1; }

// Both clocks are advanced before the pass, so every tween sees this frame's time.
void TweenEngine::onEnterFrame(rt::Event&) {
    updateTime();
    updateFrame();
    // True for any list that was non-empty when the pass began: the engine stops on the first frame
    // that finds its list empty, one frame after the last tween ended.
    if (!updateTweens()) stopEngine();
}

// Each tween is timed by the clock its useFrames flag picks.
double TweenEngine::getCurrentTweeningTime(const TweenRecord& p_tweening) {
    return p_tweening.useFrames ? state()._currentTimeFrame : state()._currentTime;
}

std::string TweenEngine::getVersion() { return "cpp 1.31.74"; }

// ---- control and queries ------------------------------------------------------------------------

std::vector<std::string> TweenEngine::propertyNames(const Args& names) {
    // Non-string arguments are ignored and repeated names are dropped, keeping first-seen order.
    std::vector<std::string> out;
    for (const Value& n : names)
        if (n.isString() && std::find(out.begin(), out.end(), n.string()) == out.end()) out.push_back(n.string());
    return out;
}

// An empty name list removes every tween and caller on the target. Otherwise only the named
// properties are removed, and tweens holding other properties too are split.
bool TweenEngine::removeTweens(const Value& p_scope, const Args& args) {
    State& st = state();
    std::vector<std::string> properties;
    for (const std::string& name : propertyNames(args)) {
        auto add = [&properties](const std::string& n) {
            if (std::find(properties.begin(), properties.end(), n) == properties.end()) properties.push_back(n);
        };
        // A splitter name is expanded by calling splitValues with the target and null parameters,
        // and the names it returns are removed instead.
        if (auto splitter = lookup(st._specialPropertySplitterList, name)) {
            for (const Value& e : itemsOf(splitter->splitValues.call({p_scope, Value::null()})))
                add(e.get("name").toString());
        } else {
            add(name);
        }
    }
    return affectTweens([](std::size_t i) { return removeTweenByIndex(i); }, p_scope, properties);
}

bool TweenEngine::removeAllTweens() {
    return affectAllTweens([](std::size_t i) { return removeTweenByIndex(i); });
}

bool TweenEngine::pauseTweens(const Value& p_scope, const Args& args) {
    return affectTweens(&pauseTweenByIndex, p_scope, propertyNames(args));
}

bool TweenEngine::pauseAllTweens() { return affectAllTweens(&pauseTweenByIndex); }

bool TweenEngine::resumeTweens(const Value& p_scope, const Args& args) {
    return affectTweens(&resumeTweenByIndex, p_scope, propertyNames(args));
}

bool TweenEngine::resumeAllTweens() { return affectAllTweens(&resumeTweenByIndex); }

// Returns whether the list had any entries, whatever the operation returned. For example, pausing
// a list of already paused tweens still returns true.
bool TweenEngine::affectAllTweens(bool (*operation)(std::size_t)) {
    State& st = state();
    if (!st._tweenList) return false;
    const bool any = !st._tweenList->empty();
    for (std::size_t i = 0; i < st._tweenList->size(); ++i) operation(i);
    return any;
}

// An empty property list affects whole records on the target, callers included. Otherwise only
// tweens holding at least one named property are affected.
bool TweenEngine::affectTweens(bool (*p_affectFunction)(std::size_t), const Value& p_scope,
                               const std::vector<std::string>& p_properties) {
    State& st = state();
    if (!st._tweenList) return false;
    bool affected = false;
    // The length is read again every round: a split appends the tween it makes, which is met again later.
    for (std::size_t i = 0; st._tweenList && i < st._tweenList->size(); ++i) {
        TweenPtr t = (*st._tweenList)[i];
        if (!t || !p_scope.looseEquals(t->scope)) continue;
        if (p_properties.empty()) {
            p_affectFunction(i);
            affected = true;
            continue;
        }
        // Callers hold no properties, so naming properties never touches them.
        if (!t->properties) continue;
        std::vector<std::string> affectedProperties;
        for (const std::string& name : p_properties)
            if (t->hasProperty(name)) affectedProperties.push_back(name);
        if (affectedProperties.empty()) continue;
        // When every property of the tween is named, the tween is affected in place.
        if (t->propertyCount() == affectedProperties.size())
            p_affectFunction(i);
        else
            p_affectFunction(splitTweens(i, affectedProperties));
        affected = true;
    }
    return affected;
}

// Returns the index of the new tween, or p_tween unchanged if that slot is invalid or empty. The
// original keeps the other properties.
std::size_t TweenEngine::splitTweens(std::size_t p_tween, const std::vector<std::string>& p_properties) {
    State& st = state();
    if (!st._tweenList || p_tween >= st._tweenList->size() || !(*st._tweenList)[p_tween]) return p_tween;
    TweenPtr originalTween = (*st._tweenList)[p_tween];
    TweenPtr newTween = originalTween->clone(false);
    for (const std::string& name : p_properties) originalTween->removeProperty(name);
    if (newTween->properties) {
        std::erase_if(*newTween->properties, [&](const auto& e) {
            return std::find(p_properties.begin(), p_properties.end(), e.first) == p_properties.end();
        });
    }
    st._tweenList->push_back(newTween);
    return st._tweenList->size() - 1;
}

// Returns false if the slot is empty or already paused. The pause time is taken from the tween's
// own clock.
bool TweenEngine::pauseTweenByIndex(std::size_t p_tween) {
    State& st = state();
    if (!st._tweenList || p_tween >= st._tweenList->size()) return false;
    TweenPtr t = (*st._tweenList)[p_tween];
    if (!t || t->isPaused) return false;
    t->timePaused = getCurrentTweeningTime(*t);
    t->isPaused = true;
    return true;
}

// Shifts the start and end by the paused span. Example: start 4000, end 6000, paused at 5000 and
// resumed at 7000 give 6000 and 8000.
bool TweenEngine::resumeTweenByIndex(std::size_t p_tween) {
    State& st = state();
    if (!st._tweenList || p_tween >= st._tweenList->size()) return false;
    TweenPtr t = (*st._tweenList)[p_tween];
    if (!t || !t->isPaused) return false;
    const double cTime = getCurrentTweeningTime(*t);
    t->timeStart += cTime - t->timePaused;
    t->timeComplete += cTime - t->timePaused;
    t->timePaused = std::nan("");
    t->isPaused = false;
    return true;
}

// Rescales the remaining and elapsed time of every tween around the current time, so the progress
// reached is kept. Example: moving from scale 1 to 2 at time 1000 turns start 0 and end 3000 into
// 500 and 2000, still one third done.
void TweenEngine::setTimeScale(double p_time) {
    State& st = state();
    if (std::isnan(p_time)) p_time = 1;
    // NaN becomes 1, and anything below 0.00001, including 0 and negatives, becomes 0.00001.
    if (p_time < 0.00001) p_time = 0.00001;
    if (p_time == st._timeScale) return;
    if (st._tweenList) {
        // Entries removed since the last pass are skipped: they hold no tween to rescale.
        for (const TweenPtr& t : *st._tweenList) {
            if (!t) continue;
            const double cTime = getCurrentTweeningTime(*t);
            t->timeStart = cTime - (cTime - t->timeStart) * st._timeScale / p_time;
            t->timeComplete = cTime - (cTime - t->timeComplete) * st._timeScale / p_time;
            if (!std::isnan(t->timePaused)) t->timePaused = cTime - (cTime - t->timePaused) * st._timeScale / p_time;
        }
    }
    st._timeScale = p_time;
}

// Counts any record on the target, including paused tweens and callers.
bool TweenEngine::isTweening(const Value& p_scope) {
    State& st = state();
    if (!st._tweenList) return false;
    for (const TweenPtr& t : *st._tweenList)
        if (t && p_scope.looseEquals(t->scope)) return true;
    return false;
}

// Lists property names of every tween on the target, skipping callers. A name can appear more than
// once if several tweens hold it.
Value TweenEngine::getTweens(const Value& p_scope) {
    State& st = state();
    std::vector<Value> names;
    if (st._tweenList) {
        for (const TweenPtr& t : *st._tweenList) {
            if (!t || !p_scope.looseEquals(t->scope) || !t->properties) continue;
            for (const auto& e : *t->properties) names.emplace_back(e.first);
        }
    }
    return Value::newArray(std::move(names));
}

// Sums property counts across all records on the target.
double TweenEngine::getTweenCount(const Value& p_scope) {
    State& st = state();
    double c = 0;
    if (st._tweenList) {
        for (const TweenPtr& t : *st._tweenList)
            if (t && p_scope.looseEquals(t->scope)) c += static_cast<double>(t->propertyCount());
    }
    return c;
}

// Counts only non-null slots, so records removed but not yet erased are excluded.
std::size_t TweenEngine::liveTweenCount() {
    const State& st = state();
    if (!st._tweenList) return 0;
    return static_cast<std::size_t>(
        std::count_if(st._tweenList->begin(), st._tweenList->end(), [](const TweenPtr& t) { return t != nullptr; }));
}

}  // namespace lark

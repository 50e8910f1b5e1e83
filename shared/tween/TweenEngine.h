// The application's tweening engine: static only. It moves numeric properties of any object (display
// objects answer "x", "y", "alpha", "scaleX", ...) from their values when the tween starts to given end
// values, shaped by an easing function, and calls the caller's callbacks on start, update, completion,
// overwrite and error. It runs itself from the runtime's enterFrame while any tween exists.
//
//   rt::Value p = rt::Value::newObject();
//   p.set("alpha", 0); p.set("time", 0.5); p.set("transition", "linear");
//   p.set("onComplete", rt::Value::function([](const rt::Args&) { ...; return rt::Value(); }));
//   TweenEngine::addTween(clip, p);
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/value/Value.h"
#include "shared/tween/TweenRecord.h"

namespace lark {

class TweenEngine {
public:
    // A static class; constructing one only says so on the trace output.
    TweenEngine();

    // One tween per target (a target or an array of them). Parameter keys other than the settings
    // (time, delay, useFrames, skipUpdates, transition, transitionParams, onStart, onUpdate,
    // onComplete, onOverwrite, onError, rounded, the four ...Params and five ...Scope keys, base) name
    // properties of the target and give their end values. False only for a false-like target.
    static bool addTween(const rt::Value& target = rt::Value::null(), const rt::Value& params = rt::Value::null());
    // A timed series of `count` onUpdate calls spread over `time` by the easing function.
    static bool addCaller(const rt::Value& target = rt::Value::null(), const rt::Value& params = rt::Value::null());
    // The overwrite rule: tweens of the same target whose window overlaps [start, end] lose the named
    // properties (onOverwrite once per property); a tween left without properties is removed.
    static bool removeTweensByTime(const rt::Value& p_scope, const PropertyMap& p_properties, double p_timeStart,
                                   double p_timeComplete);
    // Nulls the entry; the final form (frame pass only) also cuts it out of the list.
    static bool removeTweenByIndex(std::size_t index, bool finalRemoval = false);

    static void init();
    static void ensureEngine();
    // Names are stored as given; lookups lower-case the caller's name, so only lower-case names are reachable.
    static void registerTransition(const std::string& name, const rt::Value& function);
    static void registerSpecialProperty(const std::string& name, const rt::Value& getFunction,
                                        const rt::Value& setFunction, const rt::Value& parameters = rt::Value::null(),
                                        const rt::Value& preProcessFunction = rt::Value::null());
    static void registerSpecialPropertyModifier(const std::string& name, const rt::Value& modifyFunction,
                                                const rt::Value& getFunction);
    static void registerSpecialPropertySplitter(const std::string& name, const rt::Value& splitFunction,
                                                const rt::Value& parameters = rt::Value::null());

    static void updateTime();
    static void updateFrame();
    static void onEnterFrame(rt::Event& e);
    // The frame count for frame tweens, else milliseconds; both advance once per frame.
    static double getCurrentTweeningTime(const TweenRecord& tween);
    static std::string getVersion();
    // "## [TweenEngine] Error: " + message, on the trace output.
    static void printError(const std::string& message);

    // ---- control and queries ----
    // With no names: every tween of the target; with names: only those properties (a tween holding other
    // properties too is split first). Names that are not strings are ignored.
    static bool removeTweens(const rt::Value& target, const rt::Args& names = {});
    template <class... Names>
        requires(sizeof...(Names) > 0)
    static bool removeTweens(const rt::Value& target, const Names&... names) {
        return removeTweens(target, rt::Args{rt::Value(names)...});
    }
    static bool removeAllTweens();
    static bool pauseTweens(const rt::Value& target, const rt::Args& names = {});
    template <class... Names>
        requires(sizeof...(Names) > 0)
    static bool pauseTweens(const rt::Value& target, const Names&... names) {
        return pauseTweens(target, rt::Args{rt::Value(names)...});
    }
    static bool pauseAllTweens();
    static bool resumeTweens(const rt::Value& target, const rt::Args& names = {});
    template <class... Names>
        requires(sizeof...(Names) > 0)
    static bool resumeTweens(const rt::Value& target, const Names&... names) {
        return resumeTweens(target, rt::Args{rt::Value(names)...});
    }
    static bool resumeAllTweens();
    // Moves the named properties of a tween into a copy appended to the list; returns the copy's index.
    static std::size_t splitTweens(std::size_t index, const std::vector<std::string>& names);
    static bool pauseTweenByIndex(std::size_t index);
    static bool resumeTweenByIndex(std::size_t index);
    // Speed factor: every running tween keeps its progress and runs the rest at the new speed; new tweens
    // divide their time and delay by it. At least 0.00001; NaN means 1.
    static void setTimeScale(double scale);
    static bool isTweening(const rt::Value& target);
    static rt::Value getTweens(const rt::Value& target);  // Array of property names
    static double getTweenCount(const rt::Value& target);
    // Tweens and callers of every target still in the list (running, delayed or paused).
    static std::size_t liveTweenCount();

private:
    struct State;
    static State& state();

    static bool updateTweens();
    static bool updateTweenByIndex(std::size_t index);
    static void startEngine();
    static void stopEngine();
    static void handleError(const TweenRecord& pTweening, const rt::Value& pError, const std::string& stackText,
                            const std::string& pCallBackName);
    // Applies an operation to every tween; true when there was any.
    static bool affectAllTweens(bool (*operation)(std::size_t));
    static bool affectTweens(bool (*operation)(std::size_t), const rt::Value& target,
                             const std::vector<std::string>& names);

    static void callBack(const TweenRecord& tween, const rt::Value& function, const rt::Value& scope,
                         const rt::Value& params, const char* name);
    static bool resolveTransition(const rt::Value& given, rt::Value& out);
    // A tween or caller record for one target: its time window from `time` and `delay` (seconds, or frames
    // with useFrames) and the callbacks with their parameters and scopes from the parameter object.
    static std::shared_ptr<TweenRecord> newRecord(const rt::Value& scope, const rt::Value& params, double time,
                                                  double delay, bool useFrames, const rt::Value& transition,
                                                  const rt::Value& transitionParams);
    static std::vector<std::string> propertyNames(const rt::Args& names);
};

}  // namespace lark

// The easing equations of the tweening engine: f(t, b, c, d, params) maps elapsed time t of a duration d
// to a value between the start b and b + c. `init` registers them with the engine under lower-case names.
#pragma once

#include "runtime/value/Value.h"

namespace lark {

// Only static members are used by the engine, which reaches the equations through the transition
// table rather than by calling this class directly.
class Equations {
public:
    // A static class; constructing one only says so on the trace output.
    Equations();

    // TweenEngine::init clears the transition table and then calls this. A later explicit
    // TweenEngine::init therefore drops every transition added with registerTransition and leaves
    // only these.
    static void init();

    // The params argument defaults to null so that every equation shares one signature. When
    // easing a property, the engine passes t as the time since the tween's start (milliseconds, or
    // frames with useFrames), b as the start value, c as the end minus the start, and d as the
    // tween's length.
    static double easeNone(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());

    // For a property with a modifier, the engine eases with b = 0 and c = 1 and hands the
    // resulting progress to the modifier function instead of using the value directly.
    static double easeInQuad(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutQuad(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeInOutQuad(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutInQuad(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());

    static double easeInCubic(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutCubic(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeInOutCubic(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutInCubic(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());

    static double easeInQuart(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutQuart(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeInOutQuart(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutInQuart(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());

    static double easeInQuint(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutQuint(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeInOutQuint(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutInQuint(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());

    static double easeInSine(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutSine(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeInOutSine(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutInSine(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());

    static double easeInExpo(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    // The engine falls back to the entry registered as "easeoutexpo" when a tween's transition is
    // missing, falsy, or a name that is not registered.
    static double easeOutExpo(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeInOutExpo(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutInExpo(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());

    static double easeInCirc(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutCirc(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeInOutCirc(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutInCirc(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());

    static double easeInElastic(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutElastic(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeInOutElastic(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutInElastic(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());

    static double easeInBack(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutBack(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeInOutBack(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutInBack(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());

    static double easeInBounce(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutBounce(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeInOutBounce(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
    static double easeOutInBounce(double t, double b, double c, double d, const rt::Value& p = rt::Value::null());
};

}  // namespace lark

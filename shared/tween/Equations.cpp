/*
 * Defines the easing equations and registers each one with the tween engine under a lowercase
 * name; init() must run before a transition can be found by that name. Each equation maps time t,
 * start b, change c and duration d to a value that starts at b and ends at or near b + c. An
 * optional params object can tune overshoot, amplitude and period. param() reads those keys and
 * yields NaN when they are unset, so each equation falls back to its own default. The OutIn
 * variants share outIn().
 */
#include "shared/tween/Equations.h"

#include <cmath>

#include "runtime/value/Math.h"
#include "runtime/value/Trace.h"
#include "shared/tween/EasingFunction.h"
#include "shared/tween/TweenEngine.h"

namespace lark {

namespace {

constexpr double PI = rt::Math::PI;

// A tuning key counts only when the parameter object is set and the key reads as a number.
double param(const rt::Value& p, const char* key) {
    // An unset or falsy params object counts as no tuning at all, whatever keys it has.
    if (!p.toBoolean()) return std::nan("");
    // Callers test the result with isnan and use their default on NaN.
    return p.get(key).toNumber();
}

// OutIn of every family: the Out half to the midpoint, then the In half from there.
using Fn = double (*)(double, double, double, double, const rt::Value&);
double outIn(Fn out, Fn in, double t, double b, double c, double d, const rt::Value& p) {
    // First half: the Out curve runs at double speed over half the change. Example with Quad, d =
    // 1, b = 0, c = 10, t = 0.25: out(0.5, 0, 5, 1) = 3.75.
    if (t < d * 0.5) return out(t * 2, b, c * 0.5, d, p);
    // Second half: t * 2 - d restarts the In curve at 0 from the midpoint value b + c/2, so the
    // halves meet at t = d/2.
    return in(t * 2 - d, b + c * 0.5, c * 0.5, d, p);
}

}  // namespace

// The constructor only traces a warning; nothing prevents construction.
Equations::Equations() { rt::traceLine("Equations is a static class and should not be instantiated."); }

void Equations::init() {
    // Each name gets its own function value, and the engine can read the native pointer back
    // through EasingFunction::nativeOf.
    auto reg = [](const char* name, EasingFunction::Native fn) {
        TweenEngine::registerTransition(name, EasingFunction::make(fn));
    };
    // One function value under both names, as "linear" and "easenone" are the same function.
    rt::Value none = EasingFunction::make(&easeNone);
    TweenEngine::registerTransition("easenone", none);
    TweenEngine::registerTransition("linear", none);

    // Each family registers In, Out, InOut and OutIn in that order.
    reg("easeinquad", &easeInQuad);
    reg("easeoutquad", &easeOutQuad);
    reg("easeinoutquad", &easeInOutQuad);
    reg("easeoutinquad", &easeOutInQuad);

    reg("easeincubic", &easeInCubic);
    reg("easeoutcubic", &easeOutCubic);
    reg("easeinoutcubic", &easeInOutCubic);
    reg("easeoutincubic", &easeOutInCubic);

    reg("easeinquart", &easeInQuart);
    reg("easeoutquart", &easeOutQuart);
    reg("easeinoutquart", &easeInOutQuart);
    reg("easeoutinquart", &easeOutInQuart);

    reg("easeinquint", &easeInQuint);
    reg("easeoutquint", &easeOutQuint);
    reg("easeinoutquint", &easeInOutQuint);
    reg("easeoutinquint", &easeOutInQuint);

    reg("easeinsine", &easeInSine);
    reg("easeoutsine", &easeOutSine);
    reg("easeinoutsine", &easeInOutSine);
    reg("easeoutinsine", &easeOutInSine);

    reg("easeincirc", &easeInCirc);
    reg("easeoutcirc", &easeOutCirc);
    reg("easeinoutcirc", &easeInOutCirc);
    reg("easeoutincirc", &easeOutInCirc);

    reg("easeinexpo", &easeInExpo);
    reg("easeoutexpo", &easeOutExpo);
    reg("easeinoutexpo", &easeInOutExpo);
    reg("easeoutinexpo", &easeOutInExpo);

    reg("easeinelastic", &easeInElastic);
    reg("easeoutelastic", &easeOutElastic);
    reg("easeinoutelastic", &easeInOutElastic);
    reg("easeoutinelastic", &easeOutInElastic);

    reg("easeinback", &easeInBack);
    reg("easeoutback", &easeOutBack);
    reg("easeinoutback", &easeInOutBack);
    reg("easeoutinback", &easeOutInBack);

    reg("easeinbounce", &easeInBounce);
    reg("easeoutbounce", &easeOutBounce);
    reg("easeinoutbounce", &easeInOutBounce);
    reg("easeoutinbounce", &easeOutInBounce);
}

double Equations::easeNone(double t, double b, double c, double d, const rt::Value&) { return c * t / d + b; }

// ---- Quad ---------------------------------------------------------------------------------------

double Equations::easeInQuad(double t, double b, double c, double d, const rt::Value&) {
    // u is the elapsed fraction of the duration: 0 at the start, 1 at the end.
    double u = t / d;
    return c * u * u + b;
}
double Equations::easeOutQuad(double t, double b, double c, double d, const rt::Value&) {
    double u = t / d;
    // -u(u - 2) equals 1 - (1 - u)², the In curve mirrored, so at u = 0.5 it has covered 0.75 of
    // the change.
    return -c * u * (u - 2) + b;
}
double Equations::easeInOutQuad(double t, double b, double c, double d, const rt::Value&) {
    // h runs from 0 to 2 across the duration, and h < 1 is the first half.
    double h = t / (d * 0.5);
    if (h < 1) return c * 0.5 * h * h + b;
    // At h = 1 this gives b + c/2 and at h = 2 it gives b + c. Example: c = 10, h = 1.5 gives -5 ×
    // (0.5 × -1.5 - 1) = 8.75.
    return -(c * 0.5) * ((h - 1) * (h - 3) - 1) + b;
}
double Equations::easeOutInQuad(double t, double b, double c, double d, const rt::Value& p) {
    return outIn(&easeOutQuad, &easeInQuad, t, b, c, d, p);
}

// ---- Cubic --------------------------------------------------------------------------------------

double Equations::easeInCubic(double t, double b, double c, double d, const rt::Value&) {
    double u = t / d;
    return c * u * u * u + b;
}
double Equations::easeOutCubic(double t, double b, double c, double d, const rt::Value&) {
    // v runs from -1 to 0, so v³ + 1 rises from 0 to 1, fastest at first.
    double v = t / d - 1;
    return c * (v * v * v + 1) + b;
}
double Equations::easeInOutCubic(double t, double b, double c, double d, const rt::Value&) {
    double h = t / (d * 0.5);
    if (h < 1) return c * 0.5 * h * h * h + b;
    // Over the second half v runs from -1 to 0, and v³ + 2 covers 1 to 2, halved to c/2 to c.
    double v = h - 2;
    return c * 0.5 * (v * v * v + 2) + b;
}
double Equations::easeOutInCubic(double t, double b, double c, double d, const rt::Value& p) {
    return outIn(&easeOutCubic, &easeInCubic, t, b, c, d, p);
}

// ---- Quart --------------------------------------------------------------------------------------

double Equations::easeInQuart(double t, double b, double c, double d, const rt::Value&) {
    double u = t / d;
    return c * u * u * u * u + b;
}
double Equations::easeOutQuart(double t, double b, double c, double d, const rt::Value&) {
    double v = t / d - 1;
    // -c(v⁴ - 1) is c(1 - v⁴). The even power needs this sign flip where Cubic and Quint add 1.
    return -c * (v * v * v * v - 1) + b;
}
double Equations::easeInOutQuart(double t, double b, double c, double d, const rt::Value&) {
    double h = t / (d * 0.5);
    if (h < 1) return c * 0.5 * h * h * h * h + b;
    double v = h - 2;
    // -(v⁴ - 2) goes from 1 to 2 as v runs from -1 to 0, halved for the second half of the change.
    return -(c * 0.5) * (v * v * v * v - 2) + b;
}
double Equations::easeOutInQuart(double t, double b, double c, double d, const rt::Value& p) {
    return outIn(&easeOutQuart, &easeInQuart, t, b, c, d, p);
}

// ---- Quint --------------------------------------------------------------------------------------

double Equations::easeInQuint(double t, double b, double c, double d, const rt::Value&) {
    double u = t / d;
    return c * u * u * u * u * u + b;
}
double Equations::easeOutQuint(double t, double b, double c, double d, const rt::Value&) {
    double v = t / d - 1;
    // This is an odd power like Cubic, so v⁵ + 1 rises from 0 to 1 without a sign flip.
    return c * (v * v * v * v * v + 1) + b;
}
double Equations::easeInOutQuint(double t, double b, double c, double d, const rt::Value&) {
    double h = t / (d * 0.5);
    if (h < 1) return c * 0.5 * h * h * h * h * h + b;
    double v = h - 2;
    return c * 0.5 * (v * v * v * v * v + 2) + b;
}
double Equations::easeOutInQuint(double t, double b, double c, double d, const rt::Value& p) {
    return outIn(&easeOutQuint, &easeInQuint, t, b, c, d, p);
}

// ---- Sine ---------------------------------------------------------------------------------------

double Equations::easeInSine(double t, double b, double c, double d, const rt::Value&) {
    // 1 - cos over a quarter wave starts flat and is steepest at the end.
    return c - c * std::cos(t / d * (PI / 2)) + b;
}
double Equations::easeOutSine(double t, double b, double c, double d, const rt::Value&) {
    // A quarter sine wave is steepest at the start and flat at the end.
    return c * std::sin(t / d * (PI / 2)) + b;
}
double Equations::easeInOutSine(double t, double b, double c, double d, const rt::Value&) {
    // (1 - cos(πt/d))/2 gives 0, 0.5 and 1 at the start, middle and end.
    return -(c * 0.5) * (std::cos(PI * t / d) - 1) + b;
}
double Equations::easeOutInSine(double t, double b, double c, double d, const rt::Value& p) {
    return outIn(&easeOutSine, &easeInSine, t, b, c, d, p);
}

// ---- Expo ---------------------------------------------------------------------------------------
// In stops short at 0.999 of the change and Out overshoots slightly before landing: the engine writes
// the exact end value on a tween's last update, so only intermediate frames see this.

double Equations::easeInExpo(double t, double b, double c, double d, const rt::Value&) {
    // Unguarded, t = 0 would give 2⁻¹⁰c - 0.001c, about -0.0000234 c, instead of exactly b.
    if (t == 0) return b;
    // At t = d this gives b + 0.999 c. The 0.001 c shift nearly cancels the 2⁻¹⁰ c left at t = 0.
    return c * std::pow(2, 10 * (t / d - 1)) + b - c * 0.001;
}
double Equations::easeOutExpo(double t, double b, double c, double d, const rt::Value&) {
    // Unguarded, t = d would give about b + 0.9999976 c. The guard lands exactly on b + c.
    if (t == d) return b + c;
    return c * 1.001 * (1 - std::pow(2, -10 * t / d)) + b;
}
double Equations::easeInOutExpo(double t, double b, double c, double d, const rt::Value&) {
    if (t == 0) return b;
    if (t == d) return b + c;
    double h = t / (d * 0.5);
    // The first half is the In form at half scale with half its offset, 0.0005 c.
    if (h < 1) return c * 0.5 * std::pow(2, 10 * (h - 1)) + b - c * 0.0005;
    // The second half is the Out form at half scale, scaled by 1.0005 instead of 1.001.
    return c * 0.5 * 1.0005 * (2 - std::pow(2, -10 * (h - 1))) + b;
}
double Equations::easeOutInExpo(double t, double b, double c, double d, const rt::Value& p) {
    return outIn(&easeOutExpo, &easeInExpo, t, b, c, d, p);
}

// ---- Circ ---------------------------------------------------------------------------------------

double Equations::easeInCirc(double t, double b, double c, double d, const rt::Value&) {
    double u = t / d;
    // 1 - sqrt(1 - u²) traces a quarter circle: it stays near 0 early and rises steeply at the
    // end.
    return -c * (std::sqrt(1 - u * u) - 1) + b;
}
double Equations::easeOutCirc(double t, double b, double c, double d, const rt::Value&) {
    double v = t / d - 1;
    // v runs from -1 to 0, so sqrt(1 - v²) climbs from 0 to 1, steep at the start.
    return c * std::sqrt(1 - v * v) + b;
}
double Equations::easeInOutCirc(double t, double b, double c, double d, const rt::Value&) {
    double h = t / (d * 0.5);
    if (h < 1) return -(c * 0.5) * (std::sqrt(1 - h * h) - 1) + b;
    double v = h - 2;
    // In the second half v runs from -1 to 0, so sqrt(1 - v²) + 1 covers 1 to 2, halved to c/2 to
    // c.
    return c * 0.5 * (std::sqrt(1 - v * v) + 1) + b;
}
double Equations::easeOutInCirc(double t, double b, double c, double d, const rt::Value& p) {
    return outIn(&easeOutCirc, &easeInCirc, t, b, c, d, p);
}

// ---- Elastic ------------------------------------------------------------------------------------

namespace {
// Amplitude and phase shift of the elastic wave for period `p`.
void elasticShape(const rt::Value& params, double c, double p, double& a, double& s) {
    // A missing amplitude reads as NaN here and becomes 0, which the next test treats as unset.
    a = param(params, "amplitude");
    if (std::isnan(a)) a = 0;
    // An amplitude that is zero or below |c| is replaced by c, with a quarter-period shift.
    // Example: period 0.3 gives s = 0.075.
    if (a == 0 || a < std::abs(c)) {
        a = c;
        s = p * 0.25;
    } else {
        // Here |c/a| ≤ 1, so asin is defined. s makes the Out wave start at b: at u = 0,
        // a·sin(-asin(c/a)) = -c, which cancels the + c.
        s = p / (2 * PI) * std::asin(c / a);
    }
}
}  // namespace

double Equations::easeInElastic(double t, double b, double c, double d, const rt::Value& params) {
    // t = 0 is pinned because 2⁻¹⁰·a·sin(…) is small but not zero there.
    if (t == 0) return b;
    double u = t / d;
    // u = 1 is pinned so that rounding in sin cannot move the end value.
    if (u == 1) return b + c;
    double p = param(params, "period");
    // The default period is 0.3 of the duration. With d = 1 that gives p = 0.3 and, with no
    // amplitude set, s = 0.075.
    if (std::isnan(p)) p = d * 0.3;
    double a, s;
    elasticShape(params, c, p, a, s);
    double v = u - 1;
    // 2^(10v) grows from 2⁻¹⁰ to 1, so the oscillation swells toward the end. It is negated so
    // that at v = 0 it reaches b + c.
    return -(a * std::pow(2, 10 * v) * std::sin((v * d - s) * (2 * PI) / p)) + b;
}
double Equations::easeOutElastic(double t, double b, double c, double d, const rt::Value& params) {
    if (t == 0) return b;
    double u = t / d;
    if (u == 1) return b + c;
    double p = param(params, "period");
    if (std::isnan(p)) p = d * 0.3;
    double a, s;
    elasticShape(params, c, p, a, s);
    // A decaying wave around b + c: the envelope 2^(-10u) shrinks from 1 to 2⁻¹⁰.
    return a * std::pow(2, -10 * u) * std::sin((u * d - s) * (2 * PI) / p) + c + b;
}
double Equations::easeInOutElastic(double t, double b, double c, double d, const rt::Value& params) {
    if (t == 0) return b;
    double h = t / (d * 0.5);
    // h == 2 is the case t == d.
    if (h == 2) return b + c;
    double p = param(params, "period");
    // The product 0.3 * 1.5 in double precision, one unit in the last place below 0.45.
    if (std::isnan(p)) p = d * 0.44999999999999996;
    double a, s;
    elasticShape(params, c, p, a, s);
    double v = h - 1;
    // Both halves share one sine term w; only the envelope and its sign differ.
    double w = std::sin((v * d - s) * (2 * PI) / p);
    // The first half swells toward the middle at half amplitude.
    if (h < 1) return -0.5 * (a * std::pow(2, 10 * v) * w) + b;
    // The second half decays around b + c at half amplitude.
    return a * std::pow(2, -10 * v) * w * 0.5 + c + b;
}
double Equations::easeOutInElastic(double t, double b, double c, double d, const rt::Value& p) {
    return outIn(&easeOutElastic, &easeInElastic, t, b, c, d, p);
}

// ---- Back ---------------------------------------------------------------------------------------

double Equations::easeInBack(double t, double b, double c, double d, const rt::Value& params) {
    double s = param(params, "overshoot");
    // The default overshoot is 1.70158. At u = 0.5 it gives 0.25 × (2.70158 × 0.5 - 1.70158) ≈
    // -0.0877 c, a dip below b before the rise.
    if (std::isnan(s)) s = 1.70158;
    double u = t / d;
    return c * u * u * ((s + 1) * u - s) + b;
}
double Equations::easeOutBack(double t, double b, double c, double d, const rt::Value& params) {
    double s = param(params, "overshoot");
    if (std::isnan(s)) s = 1.70158;
    double v = t / d - 1;
    // This mirrors In: the value rises past b + c and settles back onto it at v = 0.
    return c * (v * v * ((s + 1) * v + s) + 1) + b;
}
double Equations::easeInOutBack(double t, double b, double c, double d, const rt::Value& params) {
    double s = param(params, "overshoot");
    // The default 2.5949095 equals 1.70158 × 1.525, the same scaling applied to a given overshoot.
    s = std::isnan(s) ? 2.5949095 : s * 1.525;
    double h = t / (d * 0.5);
    // The first half is the Back In curve over h from 0 to 1 at half scale.
    if (h < 1) return c * 0.5 * (h * h * ((s + 1) * h - s)) + b;
    double v = h - 2;
    // The second half is the Back Out curve over v from -1 to 0, lifted by 2 and halved.
    return c * 0.5 * (v * v * ((s + 1) * v + s) + 2) + b;
}
double Equations::easeOutInBack(double t, double b, double c, double d, const rt::Value& p) {
    return outIn(&easeOutBack, &easeInBack, t, b, c, d, p);
}

// ---- Bounce -------------------------------------------------------------------------------------

double Equations::easeOutBounce(double t, double b, double c, double d, const rt::Value&) {
    // Four parabolic arcs share one curvature, 7.5625 = 2.75². Each arc meets 1 at its ends and
    // dips to 0.75, 0.9375 and then 0.984375 at its centre, so the bounces shrink.
    double u = t / d;
    // The first arc rises once from 0 to 1 over the first 1/2.75, about 0.364, of the duration.
    if (u < 1 / 2.75) return c * (7.5625 * u * u) + b;
    if (u < 2 / 2.75) {
        double v = u - 1.5 / 2.75;
        return c * (7.5625 * v * v + 0.75) + b;
    }
    if (u < 2.5 / 2.75) {
        double v = u - 2.25 / 2.75;
        return c * (7.5625 * v * v + 0.9375) + b;
    }
    // The last arc is centred at 2.625/2.75 and reaches exactly 1 at u = 1.
    double v = u - 2.625 / 2.75;
    return c * (7.5625 * v * v + 0.984375) + b;
}
double Equations::easeInBounce(double t, double b, double c, double d, const rt::Value&) {
    // In is Out run backwards in time and flipped: c - out(d - t).
    return c - easeOutBounce(d - t, 0, c, d) + b;
}
double Equations::easeInOutBounce(double t, double b, double c, double d, const rt::Value&) {
    // Each half runs the full-length In or Out at double speed and half scale. The second half
    // adds c/2 so it starts at the midpoint.
    if (t < d * 0.5) return easeInBounce(t * 2, 0, c, d) * 0.5 + b;
    return easeOutBounce(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}
double Equations::easeOutInBounce(double t, double b, double c, double d, const rt::Value& p) {
    return outIn(&easeOutBounce, &easeInBounce, t, b, c, d, p);
}

}  // namespace lark

#include "runtime/value/Math.h"

#include <cmath>
#include <random>

namespace rt::Math {

namespace {
std::mt19937_64& generator() {
    // Unseeded runs still differ from one another; tests and --seed call seedRandom.
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}
}  // namespace

double random() {
    // The top 53 bits give every double step in [0, 1) with equal weight and never 1 itself.
    return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

void seedRandom(std::uint64_t seed) { generator().seed(seed); }

double floor(double x) { return std::floor(x); }
double ceil(double x) { return std::ceil(x); }

double round(double x) {
    if (std::isnan(x) || std::isinf(x)) return x;
    double f = std::floor(x);
    // Comparing the remainder avoids the x + 0.5 rounding error (0.49999999999999994 stays 0).
    double r = (x - f >= 0.5) ? f + 1 : f;
    if (r == 0 && std::signbit(x)) return -0.0;
    return r;
}

double abs(double x) { return std::fabs(x); }

double min(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::nan("");
    if (a == b) return std::signbit(a) ? a : b;  // min(0, -0) is -0
    return a < b ? a : b;
}

double max(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::nan("");
    if (a == b) return std::signbit(a) ? b : a;
    return a > b ? a : b;
}

double sqrt(double x) { return std::sqrt(x); }

double pow(double a, double b) {
    // The language answers NaN where C answers 1 for these.
    if (std::isnan(b)) return std::nan("");
    if (std::isinf(b) && std::fabs(a) == 1) return std::nan("");
    return std::pow(a, b);
}

double sin(double x) { return std::sin(x); }
double cos(double x) { return std::cos(x); }
double tan(double x) { return std::tan(x); }
double atan(double x) { return std::atan(x); }
double atan2(double y, double x) { return std::atan2(y, x); }
double log(double x) { return std::log(x); }
double exp(double x) { return std::exp(x); }

}  // namespace rt::Math

// The language's Math, with `random` drawn from one generator that tests and --seed can seed.
#pragma once

#include <cstdint>

namespace rt::Math {

constexpr double PI = 3.141592653589793;
double random();  // [0, 1)
void seedRandom(std::uint64_t seed);
double floor(double x);
double ceil(double x);
double round(double x);  // halves round up: round(-2.5) is -2
double abs(double x);
double min(double a, double b);  // NaN when either is NaN
double max(double a, double b);
double sqrt(double x);
double pow(double a, double b);
double sin(double x);
double cos(double x);
double tan(double x);
double atan(double x);
double atan2(double y, double x);
double log(double x);
double exp(double x);

}  // namespace rt::Math

#include "shared/random/SeededRand.h"

#include <cmath>
#include <stdexcept>

namespace lark {

namespace {

// Right shift that copies the sign bit, on the word's two's-complement reading.
constexpr std::uint32_t asr(std::uint32_t x, int n) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(x) >> n);
}

// ToInt32 of an integral double, as 32 bits.
std::uint32_t wrap32(double d) {
    // |d| < 2^63 here, so the conversion to int64 is exact.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(d)));
}

}  // namespace

SeededRand::SeededRand(std::uint32_t seed) {
    initialize(seed);
    s = seed;
}

void SeededRand::initialize(std::uint32_t seed) {
    mt[0] = seed;
    for (std::int32_t i = 1; i < N; ++i) {
        std::uint32_t x = mt[i - 1];
        auto y = static_cast<std::int32_t>(x ^ asr(x, 30));
        // The product is exact in 64 bits; converting it rounds to nearest exactly as a double multiply
        // would, and keeps the compiler from fusing it with the addition below.
        double p = static_cast<double>(static_cast<std::int64_t>(y) * 1812433253LL);
        double q = static_cast<double>(i) + p;
        mt[i] = wrap32(q);
    }
    mti = N;
}

void SeededRand::regenerate() {
    for (std::int32_t kk = 0; kk < N; ++kk) {
        std::uint32_t y = (mt[kk] & UPPER_MASK) | (mt[(kk + 1) % N] & LOWER_MASK);
        mt[kk] = mt[(kk + M) % N] ^ asr(y, 1) ^ mag01[y & 1u];
    }
    mti = 0;
}

void SeededRand::setRange(std::uint32_t min, std::uint32_t max) {
    if (min >= max) throw std::invalid_argument("min can not be greater or equal to max");
    rangeStart = min;
    rangeEnd = static_cast<std::uint32_t>(static_cast<std::uint64_t>(max) - min + 1);  // 2^32 wraps to 0
}

std::uint32_t SeededRand::int32() {
    if (mti >= N) regenerate();
    std::uint32_t y = mt[mti++];
    y ^= asr(y, 11);
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= asr(y, 18);
    return y;
}

double SeededRand::float_() { return static_cast<double>(int32()) / 2147483647.0; }

std::uint32_t SeededRand::ranged() {
    double r = static_cast<double>(rangeStart) + float_() * static_cast<double>(rangeEnd);
    // 0 <= r < 2^33: truncate, then reduce modulo 2^32.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::trunc(r)));
}

}  // namespace lark

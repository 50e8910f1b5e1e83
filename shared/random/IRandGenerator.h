// A source of reproducible random numbers: 31-bit integers, fractions from 0 to 1, and integers within a
// range set beforehand.
#pragma once

#include <cstdint>

namespace lark {

class IRandGenerator {
public:
    virtual ~IRandGenerator() = default;

    // Throws std::invalid_argument when min >= max; the previous range then stays.
    virtual void setRange(std::uint32_t min, std::uint32_t max) = 0;
    virtual std::uint32_t int32() = 0;  // 0 to 2147483647
    virtual double float_() = 0;        // 0.0 to 1.0 inclusive
    virtual std::uint32_t ranged() = 0;  // min to max (max + 1 when float_ is exactly 1.0)
};

}  // namespace lark

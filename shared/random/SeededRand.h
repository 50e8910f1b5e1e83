// The twister-family generator the swap-and-match games draw their pieces from. Its arithmetic is its own:
// right shifts fill with the sign bit and the seeding step is a rounded double product, so its sequences
// differ from the published MT19937 ones and must be reproduced exactly, not replaced by std::mt19937.
#pragma once

#include <array>
#include <cstdint>

#include "shared/random/IRandGenerator.h"

namespace lark {

class SeededRand : public IRandGenerator {
public:
    explicit SeededRand(std::uint32_t seed);

    void setRange(std::uint32_t min, std::uint32_t max) override;
    std::uint32_t int32() override;
    double float_() override;
    std::uint32_t ranged() override;
    std::uint32_t seed() const { return s; }

protected:
    static constexpr std::int32_t N = 624;
    static constexpr std::int32_t M = 397;
    static constexpr std::uint32_t MATRIX_A = 0x9908b0dfu;
    static constexpr std::uint32_t UPPER_MASK = 0x80000000u;
    static constexpr std::uint32_t LOWER_MASK = 0x7fffffffu;

    void initialize(std::uint32_t seed);

    // State words are kept as their 32-bit patterns; shifts that must fill with the sign go through asr().
    std::array<std::uint32_t, N> mt{};
    std::int32_t mti = N;
    std::array<std::uint32_t, 2> mag01{0, MATRIX_A};
    std::uint32_t s = 0;
    std::uint32_t rangeStart = 0;
    std::uint32_t rangeEnd = 0;

private:
    void regenerate();
};

}  // namespace lark

// SPDX-License-Identifier: MIT
// Where every random draw of the game comes from.
#pragma once

#include <cstdint>
#include <random>

namespace zivoka {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called at the start of every example, so no two examples share a seed.
    virtual void reseed() = 0;
    // A uniform value r with 0 <= r < 1.
    virtual float next() = 0;
};

// Builds a float in [0, 1) from the top 24 bits of a 32-bit draw: every such
// value is exact in single precision, so rounding can never carry it up to 1.
// (std::generate_canonical may return 1.0 on some libraries.)
constexpr float unitFloatFromBits(std::uint32_t bits)
{
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

class ClockRandomSource : public RandomSource {
public:
    void reseed() override;
    float next() override { return unitFloatFromBits(static_cast<std::uint32_t>(engine_())); }

private:
    std::mt19937 engine_;
    std::uint64_t reseedCount_ = 0;
};

}  // namespace zivoka

// SPDX-License-Identifier: MIT
// Where every random draw of the game comes from.
#pragma once

#include <cstdint>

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

// PCG32 (permuted congruential generator): small, fast, statistically
// sound, and cheap to seed, which matters when every example seeds afresh.
class Pcg32 {
public:
    void seed(std::uint64_t state, std::uint64_t stream)
    {
        increment_ = (stream << 1) | 1;
        state_ = 0;
        operator()();
        state_ += state;
        operator()();
    }
    std::uint32_t operator()()
    {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        const auto rotation = static_cast<std::uint32_t>(old >> 59);
        return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
    }

private:
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
    std::uint64_t increment_ = 0xda3e39cb94b95bdbULL;
};

class ClockRandomSource : public RandomSource {
public:
    void reseed() override;
    float next() override { return unitFloatFromBits(engine_()); }

private:
    Pcg32 engine_;
    std::uint64_t reseedCount_ = 0;
};

// The same seed always gives the same examples: every example takes the
// next stream of the seed.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : seed_(seed) { engine_.seed(seed, 0); }
    void reseed() override { engine_.seed(seed_, ++examples_); }
    float next() override { return unitFloatFromBits(engine_()); }
    std::uint64_t seed() const { return seed_; }

private:
    Pcg32 engine_;
    std::uint64_t seed_;
    std::uint64_t examples_ = 0;
};

}  // namespace zivoka

// SPDX-License-Identifier: MIT
// Where every random draw of the game comes from.
#pragma once

#include <cstdint>
#include <optional>

namespace zivoka {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called at the start of every example, so no two examples share a seed.
    virtual void reseed() = 0;
    // A uniform value r with 0 <= r < 1.
    virtual float next() = 0;

    // The seed the current example was drawn from, where the source has one:
    // with the settings it rebuilds the example on any machine.
    virtual std::optional<std::uint64_t> exampleSeed() const { return std::nullopt; }
    // The next reseed takes this example seed instead of a fresh one.
    virtual void pinNextSeed(std::uint64_t) {}
};

// Example seeds are 40 bits: eight characters of an example code.
inline constexpr std::uint64_t kExampleSeedMask = (std::uint64_t{1} << 40) - 1;

// SplitMix64's finaliser: spreads nearby numbers over the whole 64 bits.
constexpr std::uint64_t mixBits(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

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

// What both of the game's sources share: every example is drawn from a
// 40-bit example seed, the same way everywhere, so a seed is an example.
class ExampleSeededSource : public RandomSource {
public:
    void reseed() override;
    float next() override { return unitFloatFromBits(engine_()); }
    std::optional<std::uint64_t> exampleSeed() const override { return seed_; }
    void pinNextSeed(std::uint64_t seed) override { pinned_ = seed & kExampleSeedMask; }

protected:
    // A fresh example seed, below 2^40.
    virtual std::uint64_t freshSeed() = 0;

private:
    Pcg32 engine_;
    std::optional<std::uint64_t> seed_;
    std::optional<std::uint64_t> pinned_;
};

// Fresh seeds from the system's source of chance (the kernel's, the
// browser's crypto.getRandomValues), mixed with the clock: two players who
// start at the same moment, or whose clocks count from the same moment as a
// page's does from its load, still get different examples.
class FreshRandomSource : public ExampleSeededSource {
public:
    using Clock = std::uint64_t (*)();
    FreshRandomSource();
    // With the clock given, and the chance drawn as ever: for the tests.
    explicit FreshRandomSource(Clock clock);

protected:
    std::uint64_t freshSeed() override;

private:
    Clock clock_;
    std::uint64_t chance_;
    std::uint64_t reseedCount_ = 0;
};

// The same seed always gives the same run of examples.
class SeededRandomSource : public ExampleSeededSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : seed_(seed) {}
    std::uint64_t seed() const { return seed_; }

protected:
    std::uint64_t freshSeed() override { return mixBits(seed_ ^ mixBits(++examples_)) & kExampleSeedMask; }

private:
    std::uint64_t seed_;
    std::uint64_t examples_ = 0;
};

}  // namespace zivoka

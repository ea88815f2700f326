// SPDX-License-Identifier: MIT
// A random source that plays back a script, and helpers that turn a wanted
// draw into the r that makes it.
#pragma once

#include "core/operation.h"
#include "core/random_source.h"

#include <cstddef>
#include <vector>

namespace zivoka::test {

class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> script = {}) : script_(std::move(script)) {}

    void reseed() override { ++reseeds_; }
    // Past the end of the script the test fails and 0 is returned.
    float next() override;

    void append(const std::vector<float>& more) { script_.insert(script_.end(), more.begin(), more.end()); }
    std::size_t used() const { return next_; }
    std::size_t left() const { return script_.size() - next_; }
    int reseeds() const { return reseeds_; }

private:
    std::vector<float> script_;
    std::size_t next_ = 0;
    int reseeds_ = 0;
};

// The r that draws floor(factor * r) == k, taken from the middle of its band.
float rFor(int k, int factor);
// The r that draws number x in the range whose upper bound is rangeMax.
float rForNumber(int x, int rangeMax);
// The r that draws the operation's code.
float rForOp(Operation operation);
// The largest float below 1.
inline constexpr float kAlmostOne = 0.99999994f;

}  // namespace zivoka::test

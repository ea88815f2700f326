// SPDX-License-Identifier: MIT
// A random source that plays back a script.
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace zivoka::test {

float ScriptedRandom::next()
{
    if (next_ >= script_.size()) {
        ADD_FAILURE() << "random script used up after " << script_.size() << " draws";
        return 0.0f;
    }
    return script_[next_++];
}

float rFor(int k, int factor)
{
    // k = 2 of 10 gives 0.25, and 0.25 * 10 = 2.5 floors to 2.
    return static_cast<float>((k + 0.5) / factor);
}

float rForNumber(int x, int rangeMax)
{
    // x runs from 1 - rangeMax, where k is 0, to rangeMax.
    return rFor(x + rangeMax - 1, 2 * rangeMax);
}

float rForOp(Operation operation)
{
    // Draw codes count from 1, k from 0.
    return rFor(infoOf(operation).drawCode - 1, kDrawnOperationCodes);
}

}  // namespace zivoka::test

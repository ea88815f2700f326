// SPDX-License-Identifier: MIT
// The limits the examples are built within, which the previews enforce on the player too.
#pragma once

namespace zivoka {

// No result may exceed this in size where an operation is limited.
inline constexpr int kResultLimit = 10000;
// The largest exponent a power may take, unless its base is 0, 1 or -1.
inline constexpr int kPowerExponentCap = 5;

}  // namespace zivoka

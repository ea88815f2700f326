// SPDX-License-Identifier: MIT
// Which of the window's views is in front: the intro screen or one of the three panels.
#pragma once

namespace zivoka {

// None is the intro screen beneath every panel.
enum class Panel { None, Game, Settings, Help };

}  // namespace zivoka

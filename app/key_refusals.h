// SPDX-License-Identifier: MIT
// A key of play whose element is out of reach does nothing the board shows:
// the game says why, in one short phrase, as a sighted player sees it.
#pragma once

#include "core/controls.h"
#include "core/program.h"

namespace zivoka {

// "Деление нельзя: 7 не делится на 2", "Ячейка 4 пуста", "Сначала выберите
// два числа"; nothing for an element the board has no words for.
void explainUnreachableKey(Program& program, Control control, int index);

}  // namespace zivoka

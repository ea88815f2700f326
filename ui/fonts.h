// SPDX-License-Identifier: MIT
// The window's one font family at the sizes the layout was made for.
#pragma once

#include "core/layout.h"

#include <QFont>

namespace zivoka::ui {

// The layout's family is asked for first; where it is missing, its
// stand-ins are taken in the layout's order.
void installFontSubstitutes();

QFont gameFont(layout::Font font);

}  // namespace zivoka::ui

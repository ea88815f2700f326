// SPDX-License-Identifier: MIT
// The view as JSON: what the page's tests compare the page with, element by element.
#pragma once

#include "core/view.h"

#include <string>

namespace zivoka {

// Every element of the view, a JSON object each: its layout name, caption,
// name, description, value, and whether it is shown and enabled.
std::string viewJson(const View& view);

}  // namespace zivoka

// SPDX-License-Identifier: MIT
// The control table's lookups: an element's layout name, and back.
#include "controls.h"

#include "layout.h"

namespace zivoka {

std::string elementId(Control control, int index)
{
    const ControlInfo& info = infoOf(control);
    return layout::controlName(info.name, info.array ? index : -1);
}

std::optional<std::pair<Control, int>> elementOfId(std::string_view id)
{
    for (const ControlInfo& info : kControls)
        for (int i = 0; i < info.elements; ++i)
            if (elementId(info.control, i) == id)
                return std::pair{info.control, i};
    return std::nullopt;
}

std::optional<Control> controlNamed(std::string_view name)
{
    for (const ControlInfo& info : kControls)
        if (info.name == name)
            return info.control;
    return std::nullopt;
}

}  // namespace zivoka

// SPDX-License-Identifier: MIT
// The control table's lookups: an element's layout name, and back.
#include "controls.h"

#include "layout.h"

namespace zivoka {

namespace {

// Whether the layout has a place of that name: "SlotButton_3" for element 3
// of an array, the name itself for a single control.
constexpr bool placed(std::string_view base, int index, bool array)
{
    for (const layout::Place& place : layout::kPlaces) {
        const std::string_view name = place.name;
        if (!array && name == base)
            return true;
        if (array && index < 10 && name.size() == base.size() + 2 && name.substr(0, base.size()) == base &&
            name[base.size()] == '_' && name[base.size() + 1] == static_cast<char>('0' + index))
            return true;
    }
    return false;
}

// Every element of every control has its place in the layout; the toolbar
// itself has one and places its buttons, one a toolbar element after the first.
constexpr bool everyElementIsPlaced()
{
    for (const ControlInfo& info : kControls) {
        if (info.control == Control::Toolbar) {
            if (!placed(info.name, 0, false) || info.elements != layout::kToolbarButtonCount + 1)
                return false;
            continue;
        }
        for (int i = 0; i < info.elements; ++i)
            if (!placed(info.name, i, info.array))
                return false;
    }
    return true;
}
static_assert(everyElementIsPlaced(), "the layout places every element of the control table");

}  // namespace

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

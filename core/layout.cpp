// SPDX-License-Identifier: MIT
// The layout table's lookups: a place by its control's name, and a control's name from its array and index.
#include "layout.h"

namespace zivoka::layout {

std::optional<Place> placeOf(std::string_view name)
{
    for (const Place& place : kPlaces)
        if (place.name == name)
            return place;
    return std::nullopt;
}

std::string controlName(std::string_view base, int index)
{
    std::string name(base);
    if (index >= 0)
        name += "_" + std::to_string(index);
    return name;
}

}  // namespace zivoka::layout

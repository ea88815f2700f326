// SPDX-License-Identifier: MIT
// The view's lookups and what the player can reach in it.
#include "view.h"

#include "layout.h"

#include <cassert>

namespace zivoka {

namespace {

// A control's elements lie side by side in View::elements: if its first is at 5, index 2 is at 7.
// The assert is gone in builds with NDEBUG, so callers must pass an element that exists.
std::size_t slotOf(Control control, int index)
{
    assert(hasElement(control, index));
    return static_cast<std::size_t>(firstElementOf(control) + index);
}

}  // namespace

const ElementView& View::at(Control control, int index) const
{
    return elements[slotOf(control, index)];
}

ElementView& View::at(Control control, int index)
{
    return elements[slotOf(control, index)];
}

// No earlier view counts as id 0, so a first view whose focus id is still 0 reports no move.
bool focusMoved(const View& view, const View* before)
{
    return view.focus.id != (before ? before->focus.id : 0);
}

bool announcesNewExample(const View& view, const View* before)
{
    return view.announcement.id != (before ? before->announcement.id : 0) && view.at(Control::GamePanel).visible;
}

bool repeatsTargetsWords(const View& view, const View* before)
{
    // Leaving here on an empty target is what makes the dereference below valid.
    if (before == nullptr || !focusMoved(view, before) || !view.focus.target)
        return false;
    const ElementRef target = *view.focus.target;
    const std::string& words = view.at(target.control, target.index).name;
    // Two empty names don't count as a repeat, since an empty name means the caption speaks for
    // the control.
    return !words.empty() && words == before->at(target.control, target.index).name;
}

bool commandOffered(const View& view, Command command)
{
    return command != Command::ShareResult || view.resultToShare;
}

bool reachable(const View& view, Control control, int index)
{
    // Checked before the lookup below, because at() requires an existing element.
    if (!hasElement(control, index))
        return false;
    const std::optional<Control> panel = infoOf(control).panel;
    if (panel && !view.at(*panel).visible)
        return false;
    const ElementView& element = view.at(control, index);
    return element.visible && element.enabled;
}

// Holds each field of ElementView, so a difference in one of them shows in the line; a field added
// there has to be added here too.
std::string elementLine(Control control, int index, const ElementView& element)
{
    return std::string(infoOf(control).name) + "/" + std::to_string(index) + " \"" + element.caption + "\" " +
           (element.visible ? "shown " : "hidden ") + (element.enabled ? "enabled " : "disabled ") +
           std::to_string(element.value) + " [" + element.name + "] [" + element.description + "]";
}

namespace {

// Touching edges count as inside: left 10 and width 20 fit an outer left 0 and width 30, as 30 <=
// 30.
bool inside(const layout::Rect& inner, const layout::Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

}  // namespace

// A place only partly covered stays out of the list, and one that lies within two visible panels
// is listed twice.
std::vector<std::string_view> introCoveredIn(const View& view)
{
    std::vector<std::string_view> covered;
    for (const Control panel : {Control::GamePanel, Control::SettingsPanel, Control::HelpPanel}) {
        if (!view.at(panel).visible)
            continue;
        const auto front = layout::placeOf(infoOf(panel).name);
        if (!front)
            continue;
        for (const layout::Place& place : layout::kPlaces)
            if (place.intro && inside(place.rect, front->rect))
                covered.push_back(place.name);
    }
    return covered;
}

}  // namespace zivoka

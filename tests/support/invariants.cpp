// SPDX-License-Identifier: MIT
// What must hold between the game and its surface.
#include "support/invariants.h"

#include <cstdint>
#include <limits>

namespace zivoka::test {

namespace {

// Compares what the game holds with what a surface displays and returns the first mismatch as
// text, an empty string meaning none. The settings come first, then, if the game panel is shown,
// the slots, and the operations only once the slots agree. The checks read the surface solely
// through the three functions of ControlView, so the in-memory surface takes the same path once
// wrapped in one.
bool settingsInRange(const Settings& s)
{
    return s.numberCount >= kMinNumberCount && s.numberCount <= kMaxNumberCount && s.mulDivEnabled <= 1 &&
           s.rootPowEnabled <= 1 && s.rangeIndex < kRangeCount;
}

// NaN fails both comparisons and is refused; fractions such as 2.5 pass, since only the bounds
// count.
bool fits16Bits(float v)
{
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

std::string slotDisagreement(const Program& program, const ControlView& view)
{
    int shown = 0;
    int marksA = 0;
    int marksB = 0;
    for (int slot = 0; slot < kMaxNumberCount; ++slot) {
        const bool live = program.progress.liveSlots[static_cast<std::size_t>(slot)];
        if (view.shown(Control::SlotButton, slot) != live)
            return "a slot shown against the slots the game counts live";
        // A hidden slot's caption and value go unchecked.
        if (!view.shown(Control::SlotButton, slot))
            continue;
        ++shown;
        const std::string mark = view.caption(Control::SlotButton, slot);
        marksA += mark == "A";
        marksB += mark == "B";
        if (mark != "A" && mark != "B" && mark != ">")
            return "a shown slot without a mark";
        if (!fits16Bits(program.state.values[static_cast<std::size_t>(slot)]))
            return "a board number beyond 16 bits";
    }
    if (shown != program.state.remaining)
        return "shown slots differ from the numbers left";
    const PickState picks = program.state.pickState;
    // The bools count as 0 or 1: a single pick needs one A and no B, and two A marks fail in any
    // state, as 2 equals neither.
    if (marksA != (picks != PickState::NothingPicked) || marksB != (picks == PickState::BothPicked))
        return "marks differ from the picks";
    return {};
}

std::string operationDisagreement(const Program& program, const ControlView& view)
{
    for (int k = 0; k < kOperationCount; ++k) {
        const std::string preview = view.caption(Control::Preview, k);
        // An empty caption or X demands a disabled button, any other text an enabled one.
        if (view.enabled(Control::OperationButton, k) != (!preview.empty() && preview != "X"))
            return "an operation enabled against its preview";
        // Without both picks each operation must be disabled, whatever offered flag its preview
        // still holds.
        const bool offered = program.state.pickState == PickState::BothPicked &&
                             program.state.previews[static_cast<std::size_t>(k)].offered;
        if (view.enabled(Control::OperationButton, k) != offered)
            return "an operation enabled against the game's previews";
    }
    return {};
}

}  // namespace

std::string disagreement(const Program& program, const ControlView& view)
{
    if (!settingsInRange(program.settings))
        return "settings out of range";
    if (!view.shown(Control::GamePanel, 0))
        return {};
    std::string problem = slotDisagreement(program, view);
    return problem.empty() ? operationDisagreement(program, view) : problem;
}

std::string disagreement(const Program& program, const MemorySurface& surface)
{
    return disagreement(program, ControlView{[&surface](Control c, int i) { return surface.visible(c, i); },
                                             [&surface](Control c, int i) { return surface.enabled(c, i); },
                                             [&surface](Control c, int i) { return surface.caption(c, i); }});
}

}  // namespace zivoka::test

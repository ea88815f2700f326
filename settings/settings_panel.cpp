// SPDX-License-Identifier: MIT
// The settings panel.
#include "settings_panel.h"

#include "settings_file.h"

#include "core/panels.h"
#include "core/texts.h"

#include <algorithm>

namespace zivoka {

namespace {

void offerSave(ControlSurface& surface)
{
    surface.setEnabled(Control::Command1, 0, true);
}

std::uint8_t flagOf(const ControlSurface& surface, int box)
{
    return surface.value(Control::Check2, box) != 0 ? 1 : 0;
}

}  // namespace

void showSettingsPanel(Program& program)
{
    ControlSurface& surface = program.surface;
    restorePlayerSettings(program);
    showPanel(surface, Panel::Settings);

    // Setting a control may run its handler, which reads both check boxes
    // back into the settings. While the first box's handler runs, the second
    // still shows whatever it showed before, which would overwrite its
    // setting before the box is set from it. So the controls are set from a
    // copy taken first, and the copy is what the settings are afterwards.
    // The save button is disabled last, whatever the handlers did.
    const Settings shown = program.settings;
    surface.setValue(Control::HScroll1, 0, shown.numberCount);
    surface.setValue(Control::Check2, 0, shown.mulDivEnabled);
    surface.setValue(Control::Check2, 1, shown.rootPowEnabled);
    surface.setValue(Control::Option1, shown.rangeIndex, 1);
    program.settings = shown;
    surface.setCaption(Control::Label1, 0, texts::countText(shown.numberCount));
    surface.setEnabled(Control::Command1, 0, false);
}

void numberCountChanged(Program& program)
{
    const int value = program.surface.value(Control::HScroll1, 0);
    program.settings.numberCount = static_cast<std::uint8_t>(std::clamp(value, kMinNumberCount, kMaxNumberCount));
    program.surface.setCaption(Control::Label1, 0, texts::countText(program.settings.numberCount));
    offerSave(program.surface);
}

void operationGroupsClicked(Program& program)
{
    program.settings.mulDivEnabled = flagOf(program.surface, 0);
    program.settings.rootPowEnabled = flagOf(program.surface, 1);
    offerSave(program.surface);
}

void rangeClicked(Program& program, int option)
{
    if (option < 0 || option >= kRangeCount)
        return;
    program.settings.rangeIndex = static_cast<std::uint8_t>(option);
    offerSave(program.surface);
}

void saveClicked(Program& program)
{
    if (saveSettings(program.settingsPath(), program.settings)) {
        program.surface.setEnabled(Control::Command1, 0, false);
        return;
    }
    // The button stays enabled, so the player can try again.
    program.surface.messageBox(texts::kSaveFailed, texts::kSaveFailedTitle, kStyleCritical);
}

}  // namespace zivoka

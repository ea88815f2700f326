// SPDX-License-Identifier: MIT
// The settings panel.
#include "settings_panel.h"

#include "settings_file.h"

#include "core/texts.h"

#include <iterator>
#include <string>

namespace zivoka {

void showSettingsPanel(Program& program)
{
    restorePlayerSettings(program);
    forgetHint(program);
    program.panel = Panel::Settings;
    program.saveOffered = false;
    moveFocus(program, Control::CountScroll);
}

// A key past either end of the bar asks for a count there is not: it is
// said, and nothing changes.
void numberCountChanged(Program& program, int value)
{
    if (value < kMinNumberCount || value > kMaxNumberCount) {
        say(program, texts::fill(value < kMinNumberCount ? texts::kCountAtLeast : texts::kCountAtMost,
                                 {std::to_string(value < kMinNumberCount ? kMinNumberCount : kMaxNumberCount)}));
        return;
    }
    program.settings.numberCount = static_cast<std::uint8_t>(value);
    program.saveOffered = true;
}

void operationGroupChanged(Program& program, int box, bool checked)
{
    std::uint8_t* flags[] = {&program.settings.mulDivEnabled, &program.settings.rootPowEnabled};
    if (box < 0 || box >= static_cast<int>(std::size(flags)))
        return;
    *flags[box] = checked ? 1 : 0;
    program.saveOffered = true;
}

void rangeChosen(Program& program, int option)
{
    if (option < 0 || option >= kRangeCount)
        return;
    program.settings.rangeIndex = static_cast<std::uint8_t>(option);
    program.saveOffered = true;
}

namespace {

// Where each copy of the game has a folder of its own (a browser's tabs), a
// save is made only once it reached the storage they share.
bool settingsSaved(Program& program)
{
    // A copy that could not be brought up to date is not written.
    const bool current = program.sharedFiles == nullptr || program.sharedFiles->takeUp(kSettingsFileName);
    const bool written = current && saveSettings(program.settingsPath(), program.settings);
    const bool kept = program.sharedFiles == nullptr || program.sharedFiles->handBack(kSettingsFileName);
    return written && kept;
}

}  // namespace

void saveClicked(Program& program)
{
    if (settingsSaved(program)) {
        program.saveOffered = false;
        return;
    }
    // The button stays offered, so the player can try again.
    showMessage(program, texts::kSaveFailed, texts::kSaveFailedTitle, kStyleCritical);
}

}  // namespace zivoka

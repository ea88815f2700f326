// SPDX-License-Identifier: MIT
// The program's navigation: the toolbar, the panels, the exit question, and
// every control event routed to the procedure that handles it. Written against
// the control surface only, so it runs on the window and on the in-memory surface.
#pragma once

#include "core/control_surface.h"
#include "core/program.h"

namespace zivoka {

inline constexpr const char* kExitQuestion = "Вы уверены?";
inline constexpr const char* kExitTitle = "Выход";

enum ToolbarButton : int { StartButton = 1, SettingsButton = 2, HelpButton = 3, ExitButton = 4 };

void showHelpPanel(ControlSurface& surface);
// Asks whether to end the program; "Да" ends it at once, saving nothing.
void confirmExit(Program& program);
// Toolbar button 1 to 4; any other index does nothing.
void pressToolbarButton(Program& program, int index);

class EventRouter : public ControlEvents {
public:
    explicit EventRouter(Program& program) : program_(program) {}
    void controlEvent(Control control, int index) override;

private:
    Program& program_;
};

}  // namespace zivoka

// SPDX-License-Identifier: MIT
// Every control event routed to the procedure that handles it. Written
// against the control surface only, so it runs on every surface.
#pragma once

#include "core/control_surface.h"
#include "core/program.h"

namespace zivoka {

class EventRouter : public ControlEvents {
public:
    explicit EventRouter(Program& program) : program_(program) {}
    void controlEvent(Control control, int index) override;
    void command(Command command) override;

private:
    void route(Control control, int index);

    Program& program_;
};

}  // namespace zivoka

// SPDX-License-Identifier: MIT
// A whole program on the in-memory surface, started in a fresh directory,
// with its events routed as the window routes them.
#pragma once

#include "core/memory_surface.h"
#include "app/start_program.h"
#include "support/temp_dir.h"
#include "app/event_router.h"
#include "app/navigation.h"

#include <gtest/gtest.h>

namespace zivoka::test {

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface.setEventHandler(&router);
        CurrentDirectory here(dir.path());
        startProgram(program);
    }

    std::string settingsFile() const { return dir.file("values.dat"); }

    TempDir dir;
    MemorySurface surface;
    Program program{surface, std::make_unique<ClockRandomSource>()};
    EventRouter router{program};
};

}  // namespace zivoka::test

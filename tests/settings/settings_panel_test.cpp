// SPDX-License-Identifier: MIT
#include "settings/settings_panel.h"
#include "core/texts.h"

#include "settings/settings_file.h"
#include "support/printers.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zivoka {
namespace {


// The panel behaves the same whether or not setting a control's value raises its event.
class SettingsPanel : public test::ProgramFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The base fixture is set up first, and only then is its surface switched to the mode under
    // test.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        surface.setRaiseEventsOnSetValue(GetParam());
    }
};

// Each test runs twice, and the suffix of its name tells which of the two modes failed.
INSTANTIATE_TEST_SUITE_P(EventsOnSetValue, SettingsPanel, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "raised" : "not_raised"; });

TEST_P(SettingsPanel, OpensOnTheCurrentSettingsWithNothingToSave)
{
    // The three settings select range 2, 0 and 1 in turn and show both check boxes on and off, so
    // a control left over from the round before is noticed.
    for (const Settings& current : {Settings{5, 1, 1, 2}, Settings{10, 0, 1, 0}, Settings{3, 1, 0, 1}}) {
        program.settings = current;
        showSettingsPanel(program);
        EXPECT_EQ(program.settings, current);
        EXPECT_FALSE(surface.visible(Control::Frame1));
        EXPECT_TRUE(surface.visible(Control::Frame2));
        EXPECT_FALSE(surface.visible(Control::Frame3));
        EXPECT_EQ(surface.value(Control::HScroll1, 0), current.numberCount);
        EXPECT_EQ(surface.value(Control::Check2, 0), current.mulDivEnabled);
        EXPECT_EQ(surface.value(Control::Check2, 1), current.rootPowEnabled);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(surface.value(Control::Option1, j), j == current.rangeIndex ? 1 : 0);
        EXPECT_EQ(surface.caption(Control::Label1, 0), texts::countText(current.numberCount));
        // Filling the controls can raise their change events in the raised mode. Those events must
        // not count as the player's edits, or the save button would be enabled on opening.
        EXPECT_FALSE(surface.enabled(Control::Command1)) << "opened twice in a row, still nothing to save";
    }
}

TEST_P(SettingsPanel, EveryChangeTakesEffectAtOnceAndOffersSaving)
{
    // Each change touches one field of the defaults {5, 1, 0, 1}; the others must come through as
    // they were. The lambdas capture nothing, so they convert to the plain function pointer in the
    // table.
    const struct {
        const char* name;
        void (*change)(test::ProgramFixture&, MemorySurface&);
        Settings expected;
    } changes[] = {
        {"scroll to 8", [](auto&, MemorySurface& s) { s.scrollTo(8); }, {8, 1, 0, 1}},
        {"multiplication off", [](auto&, MemorySurface& s) { s.click(Control::Check2, 0); }, {5, 0, 0, 1}},
        {"roots on", [](auto&, MemorySurface& s) { s.click(Control::Check2, 1); }, {5, 1, 1, 1}},
        {"range -100...100", [](auto&, MemorySurface& s) { s.click(Control::Option1, 2); }, {5, 1, 0, 2}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        // Going back to the defaults and reopening the panel keeps one entry's change out of the
        // next one's result.
        program.settings = Settings{};
        showSettingsPanel(program);
        c.change(*this, surface);
        EXPECT_EQ(program.settings, c.expected);
        EXPECT_TRUE(surface.enabled(Control::Command1));
    }
    // The first entry had scrolled to 8, so a 5 here shows that reopening refreshed the caption.
    EXPECT_EQ(surface.caption(Control::Label1, 0), "Количество чисел (5):");
    // Asking for the size of an absent file throws, so this line also needs the file to exist.
    EXPECT_EQ(std::filesystem::file_size(settingsFile()), 0u) << "nothing reaches the file before saving";
}

TEST_P(SettingsPanel, ScrollingShowsTheCountAndTheNextExampleUsesIt)
{
    showSettingsPanel(program);
    surface.scrollTo(8);
    EXPECT_EQ(surface.caption(Control::Label1, 0), "Количество чисел (8):");
    pressToolbarButton(program, indexOf(ToolbarButton::Start));
    // With a count of 8, slots 0 to 7 are shown, and 8 and 9 must be hidden.
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(surface.visible(Control::Command2, slot), slot < 8) << slot;
    EXPECT_EQ(program.state.remaining, 8);
}

TEST_P(SettingsPanel, SavingWritesTheFileAndLeavesNothingToSave)
{
    showSettingsPanel(program);
    surface.scrollTo(7);
    // A click toggles a check box, so from the defaults the first goes from 1 to 0 and the second
    // from 0 to 1. With count 7 and range 2, all four fields now differ from what the fresh object
    // below starts with.
    surface.click(Control::Check2, 0);
    surface.click(Control::Check2, 1);
    surface.click(Control::Option1, 2);
    ASSERT_TRUE(surface.click(Control::Command1));
    EXPECT_FALSE(surface.enabled(Control::Command1));
    Settings loaded;
    loadSettings(settingsFile(), loaded);
    EXPECT_EQ(loaded, (Settings{7, 0, 1, 2}));
    EXPECT_TRUE(surface.messages().empty());
}

TEST_P(SettingsPanel, AFailedSaveSaysSoAndLeavesTheButtonEnabled)
{
    // A directory in the file's place makes the save fail even for root, and the panel must still
    // open over it.
    std::filesystem::remove(settingsFile());
    std::filesystem::create_directory(settingsFile());
    showSettingsPanel(program);
    surface.click(Control::Option1, 0);
    ASSERT_TRUE(surface.click(Control::Command1));
    ASSERT_EQ(surface.messages().size(), 1u);
    EXPECT_EQ(surface.messages()[0].text, texts::kSaveFailed);
    EXPECT_EQ(surface.messages()[0].title, texts::kSaveFailedTitle);
    EXPECT_EQ(surface.messages()[0].style, kStyleCritical);
    // The change is still unsaved, so the button has to stay available for another try.
    EXPECT_TRUE(surface.enabled(Control::Command1));
    EXPECT_EQ(program.settings.rangeIndex, 0) << "nothing else changes";
}

TEST_P(SettingsPanel, BothGroupsOffGiveOnlyAdditionsAndSubtractions)
{
    // Roots are off by default. Turning them on first makes each of the two clicks below switch
    // its group off.
    program.settings.rootPowEnabled = 1;
    showSettingsPanel(program);
    surface.click(Control::Check2, 0);
    surface.click(Control::Check2, 1);
    // One example holds few operations and proves little alone, so fifty are checked. A step may
    // carry no operation, and then it has nothing to check.
    for (int example = 0; example < 50; ++example) {
        pressToolbarButton(program, indexOf(ToolbarButton::Start));
        for (const ChainStep& step : program.chain)
            ASSERT_TRUE(!step.operation || infoOf(*step.operation).group == OperationGroup::Always);
    }
    // Buttons and labels 2 to 5 belong to the two groups that are off, so they must be hidden.
    for (int k = 2; k < 6; ++k) {
        EXPECT_FALSE(surface.visible(Control::Command3, k)) << k;
        EXPECT_FALSE(surface.visible(Control::Label14, k)) << k;
    }
}

}  // namespace
}  // namespace zivoka

// SPDX-License-Identifier: MIT
// The layout table both editions are built from: every name once, every
// panel before its controls, every control inside what holds it.
#include "core/controls.h"
#include "core/layout.h"
#include "core/view.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zivoka {
namespace {

using layout::kPlaces;

// Checks the fixed layout table against itself and against the control table: names, order,
// nesting, bounds and the number of elements. Places are found by name through placeOf, and
// controlName builds the name of an array's element from its index, so the two tables meet only in
// these names. The last two tests cover the rounding of twips to pixels and the list of intro
// elements hidden under a panel. The tables are constant, so no test needs setting up or depends
// on another.
TEST(LayoutTable, NamesAreUniqueAndPanelsComeBeforeTheirControls)
{
    std::set<std::string_view> seen;
    // seen holds only the names met so far, and that is what proves the order: a panel listed
    // after its control is not in it yet when the control is reached.
    for (const layout::Place& place : kPlaces) {
        EXPECT_TRUE(seen.insert(place.name).second) << place.name << " twice";
        if (place.parent.empty())
            continue;
        EXPECT_TRUE(seen.count(place.parent)) << place.name << " before its panel " << place.parent;
        const auto parent = layout::placeOf(place.parent);
        // Ends the test when the parent has no place, since the next line dereferences it.
        ASSERT_TRUE(parent.has_value()) << place.parent;
        EXPECT_EQ(parent->kind, layout::Kind::Panel) << place.name << " sits in a " << place.parent;
    }
}

TEST(LayoutTable, EveryControlFitsInsideWhatHoldsIt)
{
    for (const layout::Place& place : kPlaces) {
        layout::Rect outer{0, 0, layout::kClientWidth, layout::kClientHeight};
        // A control's place is measured from its panel's corner, so only the panel's width and
        // height count, not where the panel itself stands.
        if (!place.parent.empty())
            outer = {0, 0, layout::placeOf(place.parent)->rect.width, layout::placeOf(place.parent)->rect.height};
        EXPECT_GE(place.rect.left, outer.left) << place.name;
        EXPECT_GE(place.rect.top, outer.top) << place.name;
        // outer starts at 0, so its width is also its right edge. Touching the edge is allowed:
        // left 90 and width 10 fit in 100.
        EXPECT_LE(place.rect.left + place.rect.width, outer.width) << place.name;
        EXPECT_LE(place.rect.top + place.rect.height, outer.height) << place.name;
    }
}

// The build proves every element of the control table placed; this is the
// other way round: the layout has no element past a control's last.
TEST(LayoutTable, ControlArraysHaveNoElementPastTheirLast)
{
    for (const ControlInfo& info : kControls) {
        if (!info.array || info.control == Control::Toolbar)  // the toolbar's buttons are named by their pictures
            continue;
        // With ten elements, index 9 has to be found and index 10 must not be.
        EXPECT_TRUE(layout::placeOf(layout::controlName(info.name, info.elements - 1))) << info.name;
        EXPECT_FALSE(layout::placeOf(layout::controlName(info.name, info.elements))) << info.name;
    }
    // An index of -1 stands for a control that is no array and gives the bare name.
    EXPECT_EQ(layout::controlName("Answer", -1), "Answer");
}

TEST(LayoutTable, EveryElementOfTheControlTableHasItsPlaceAndNoMore)
{
    for (const ControlInfo& info : kControls) {
        // Adds the control's name to every failure in this turn of the loop, as the messages below
        // give an index at most.
        SCOPED_TRACE(info.name);
        if (info.control == Control::Toolbar) {
            EXPECT_TRUE(layout::placeOf(info.name)) << "the toolbar places its own buttons";
            // The one more is the bar itself, which is the toolbar's element 0 ahead of its
            // buttons.
            EXPECT_EQ(info.elements, layout::kToolbarButtonCount + 1);
            continue;
        }
        for (int i = 0; i < info.elements; ++i)
            EXPECT_TRUE(layout::placeOf(layout::controlName(info.name, info.array ? i : -1))) << i;
        // For an array this is the index past its last. For a single control it is index 0: no
        // numbered place may stand beside the bare name.
        EXPECT_FALSE(layout::placeOf(layout::controlName(info.name, info.array ? info.elements : 0)));
        if (info.panel) {
            // Only the first element's panel is compared.
            const auto place = layout::placeOf(layout::controlName(info.name, info.array ? 0 : -1));
            ASSERT_TRUE(place);
            EXPECT_EQ(place->parent, infoOf(*info.panel).name) << "the table's panel is the layout's";
        }
    }
}

TEST(LayoutTable, PixelsRoundHalvesUp)
{
    // A pixel is 15 twips, so the half lies at 7.5: 7 goes down to 0 and 8 up to 1, 22 (1.47)
    // gives 1 and 23 (1.53) gives 2. The large ones divide evenly, as 5865 / 15 = 391.
    const struct {
        int twips, pixels;
    } cases[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {22, 1}, {23, 2}, {5865, 391}, {6480, 432}, {375, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(layout::pixels(c.twips), c.pixels) << c.twips;
}

// The intro screen under the panel in front is hidden from a screen reader:
// what the panel in front stands over whole, and nothing else.
TEST(IntroUnderPanels, IsCoveredWhereThePanelInFrontStandsOverIt)
{
    const std::set<std::string> intro = {"IntroTopRule", "Logo", "IntroMiddleRule", "Presents", "Series",
                                         "TitleArt", "Copyright", "Mail", "Site"};
    const auto coveredWith = [](std::optional<Control> panel) {
        View view;
        // All three panels are hidden first, so that at most the one asked for is in front
        // whatever a new View starts with.
        for (const Control each : {Control::GamePanel, Control::SettingsPanel, Control::HelpPanel})
            view.at(each).visible = false;
        if (panel)
            view.at(*panel).visible = true;
        const std::vector<std::string_view> covered = introCoveredIn(view);
        // Put into a set, so the order in which the names are returned does not matter.
        return std::set<std::string>(covered.begin(), covered.end());
    };
    EXPECT_EQ(coveredWith(std::nullopt), std::set<std::string>{}) << "the intro screen itself";
    std::set<std::string> underGame = intro;
    underGame.erase("IntroTopRule");
    EXPECT_EQ(coveredWith(Control::GamePanel), underGame) << "the rule just above the panel stays in view";
    std::set<std::string> underHelp = underGame;
    for (const char* uncovered : {"Logo", "IntroMiddleRule", "Mail", "Site"})
        underHelp.erase(uncovered);
    EXPECT_EQ(coveredWith(Control::HelpPanel), underHelp) << "the logo above it and the addresses below stay in view";
}

}  // namespace
}  // namespace zivoka

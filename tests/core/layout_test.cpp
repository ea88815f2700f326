// SPDX-License-Identifier: MIT
// The layout table both editions are built from: every name once, every
// panel before its controls, every control inside what holds it.
#include "core/control_surface.h"
#include "core/layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zivoka {
namespace {

using layout::kPlaces;

TEST(LayoutTable, NamesAreUniqueAndPanelsComeBeforeTheirControls)
{
    std::set<std::string_view> seen;
    for (const layout::Place& place : kPlaces) {
        EXPECT_TRUE(seen.insert(place.name).second) << place.name << " twice";
        if (place.parent.empty())
            continue;
        EXPECT_TRUE(seen.count(place.parent)) << place.name << " before its panel " << place.parent;
        const auto parent = layout::placeOf(place.parent);
        ASSERT_TRUE(parent.has_value()) << place.parent;
        EXPECT_EQ(parent->kind, layout::Kind::Panel) << place.name << " sits in a " << place.parent;
    }
}

TEST(LayoutTable, EveryControlFitsInsideWhatHoldsIt)
{
    for (const layout::Place& place : kPlaces) {
        layout::Rect outer{0, 0, layout::kClientWidth, layout::kClientHeight};
        if (!place.parent.empty())
            outer = {0, 0, layout::placeOf(place.parent)->rect.width, layout::placeOf(place.parent)->rect.height};
        EXPECT_GE(place.rect.left, outer.left) << place.name;
        EXPECT_GE(place.rect.top, outer.top) << place.name;
        EXPECT_LE(place.rect.left + place.rect.width, outer.width) << place.name;
        EXPECT_LE(place.rect.top + place.rect.height, outer.height) << place.name;
    }
}

TEST(LayoutTable, ControlArraysHaveEveryElementTheLogicAddresses)
{
    const struct {
        const char* base;
        int count;
    } arrays[] = {{"Command2", 10}, {"Label10", 10}, {"Command3", 6}, {"Label14", 6}, {"Check2", 2}, {"Option1", 3}};
    for (const auto& array : arrays) {
        for (int i = 0; i < array.count; ++i)
            EXPECT_TRUE(layout::placeOf(layout::controlName(array.base, i))) << array.base << "_" << i;
        EXPECT_FALSE(layout::placeOf(layout::controlName(array.base, array.count))) << array.base;
    }
    EXPECT_EQ(layout::controlName("Label11", -1), "Label11");
}

TEST(LayoutTable, EveryControlOfTheLogicHasItsNameInTheLayout)
{
    static_assert(layout::kControlNames.size() == static_cast<std::size_t>(Control::Toolbar1) + 1);
    for (std::string_view name : layout::kControlNames) {
        const bool whole = layout::placeOf(name).has_value();
        const bool array = layout::placeOf(layout::controlName(name, 0)).has_value();
        EXPECT_TRUE(whole || array) << name;
    }
    EXPECT_EQ(layout::kControlNames[static_cast<std::size_t>(Control::Label11)], "Label11");
    EXPECT_EQ(layout::kControlNames[static_cast<std::size_t>(Control::Option1)], "Option1");
}

TEST(LayoutTable, PixelsRoundHalvesUp)
{
    const struct {
        int twips, pixels;
    } cases[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {22, 1}, {23, 2}, {5865, 391}, {6480, 432}, {375, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(layout::pixels(c.twips), c.pixels) << c.twips;
}

}  // namespace
}  // namespace zivoka

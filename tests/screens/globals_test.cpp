// The lists of the globals of battle/, battle/view/ and screens/: a global's own name reaches
// its member of the group, and a scope over a list puts back every global a test changed.
#include <gtest/gtest.h>

#include "battle/battle_globals.h"
#include "battle/view/view_globals.h"
#include "screens/screen_globals.h"
#include "tests/support/globals_scope.h"

namespace {

TEST(Globals, TheRulesGlobalsComeBackAfterAScopeOverTheirList) {
    const std::uint8_t blink = BlinkEnabled;
    const UnitId scanning = ScanningUnit;
    const std::uint16_t pursued = PursuitList.Count;
    {
        GlobalsScope<BattleGlobals> scope;
        BlinkEnabled = static_cast<std::uint8_t>(blink + 1);
        ScanningUnit = static_cast<UnitId>(scanning + 7);
        PursuitList.Count = static_cast<std::uint16_t>(pursued + 3);
        EXPECT_EQ(TurnFlags.BlinkEnabled, blink + 1);
        EXPECT_EQ(ContactScan.ScanningUnit, scanning + 7);
    }
    EXPECT_EQ(BlinkEnabled, blink);
    EXPECT_EQ(ScanningUnit, scanning);
    EXPECT_EQ(PursuitList.Count, pursued);
}

TEST(Globals, TheViewGlobalsComeBackAfterAScopeOverTheirList) {
    const SidePanelPlaces places = SidePanelPlace;
    const DragPoint end = DragEnd;
    const std::uint8_t direction = ScrollDirection;
    {
        GlobalsScope<ViewGlobals> scope;
        SideColumnX = static_cast<std::uint16_t>(places.SideColumnX + 812);
        DragEnd = DragPoint{end.X + 40, 50};
        ScrollDirection = static_cast<std::uint8_t>(direction + 3);
        EXPECT_EQ(SidePanelPlace.SideColumnX, places.SideColumnX + 812);
        EXPECT_EQ(DragCorners.DragEnd.Y, 50);
    }
    EXPECT_EQ(SideColumnX, places.SideColumnX);
    EXPECT_EQ(DragEnd.X, end.X);
    EXPECT_EQ(ScrollDirection, direction);
}

TEST(Globals, TheScreenGlobalsComeBackAfterAScopeOverTheirList) {
    const std::uint8_t loaded = SpritesLoaded, quota = InstallationQuota;
    const int rows = SelectionRowCount;
    {
        GlobalsScope<ScreenGlobals> scope;
        SpritesLoaded = 1;
        InstallationQuota = 4;
        SelectionRowCount = 12;
        EXPECT_EQ(StartUpFlags.SpritesLoaded, 1);
        EXPECT_EQ(Purchase.InstallationQuota, 4);
        EXPECT_EQ(SelectionList.SelectionRowCount, 12);
    }
    EXPECT_EQ(SpritesLoaded, loaded);
    EXPECT_EQ(InstallationQuota, quota);
    EXPECT_EQ(SelectionRowCount, rows);
}

}  // namespace

// The resolution lookup over headless desktops of many sizes, the fall-back lookup, the panel
// offsets of the background pictures and the switch to a mode and back.
#include <gtest/gtest.h>

#include <string>

#include "platform/display.h"
#include "platform/headless.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "tests/support/state_scope.h"

namespace {

class DisplayModes : public ::testing::Test {
protected:
    void SetUp() override { TileSize = 64; }
    void TearDown() override { kit::Headless::Stop(); }
    StateScope keep;
};

struct LookupCase {
    int desktopW, desktopH;
    int slot;
    int wantedW, wantedH;
    int changed;
    int cols, rows;
    int offsetEdition1, offsetEdition2;
};

TEST_F(DisplayModes, TheStartUpLookupChoosesTheEntryItsViewAndItsTitleOffset) {
    const LookupCase cases[] = {
        {800, 600, 12, 1024, 768, 1, 12, 12, 0, 0},        {1024, 768, 12, 1024, 768, 0, 12, 12, 0, 0},
        {1280, 720, 8, 1280, 720, 0, 16, 11, 200, 240},    {1366, 768, 5, 1366, 768, 0, 17, 12, 230, 270},
        {1600, 900, 3, 1600, 900, 0, 20, 14, 475, 475},    {1920, 1080, 19, 1920, 1080, 0, 24, 16, 715, 715},
        {1920, 1200, 3, 1600, 900, 1, 20, 14, 475, 475},   {2560, 1440, 8, 1280, 720, 1, 16, 11, 200, 240},
        {3840, 2160, 19, 1920, 1080, 1, 24, 16, 715, 715}, {1600, 1024, 5, 1366, 768, 1, 17, 12, 230, 270},
        {1360, 768, 6, 1360, 768, 0, 17, 12, 0, 40},       {1280, 768, 7, 1280, 768, 0, 16, 12, 200, 240},
        {1680, 1050, 1, 1680, 1050, 0, 20, 16, 615, 615},  {1440, 900, 17, 1440, 900, 0, 18, 14, 310, 310},
        {1600, 1200, 17, 1440, 900, 1, 18, 14, 310, 310},  {1536, 864, 5, 1366, 768, 1, 17, 12, 230, 270},
    };
    for (const LookupCase& c : cases) {
        for (std::uint8_t edition : {std::uint8_t(1), std::uint8_t(2)}) {
            SCOPED_TRACE(std::to_string(c.desktopW) + "x" + std::to_string(c.desktopH) + " edition " +
                         std::to_string(edition));
            kit::Headless::Start(c.desktopW, c.desktopH);
            DetectResolution(0, edition);
            EXPECT_EQ(DisplayMode.StartWidth, c.desktopW);
            EXPECT_EQ(DisplayMode.StartHeight, c.desktopH);
            EXPECT_EQ(DisplayMode.Slot, c.slot);
            EXPECT_EQ(DisplayMode.WantedWidth, c.wantedW);
            EXPECT_EQ(DisplayMode.WantedHeight, c.wantedH);
            EXPECT_EQ(DisplayMode.EntryWidth, c.wantedW);
            EXPECT_EQ(DisplayMode.EntryHeight, c.wantedH);
            EXPECT_EQ(DisplayMode.ModeChanged, c.changed);
            EXPECT_EQ(DisplayMode.EntryViewCols, c.cols);
            EXPECT_EQ(DisplayMode.EntryViewRows, c.rows);
            EXPECT_EQ(DisplayMode.TitleOffset, edition == 2 ? c.offsetEdition2 : c.offsetEdition1);
            kit::Headless::Stop();
        }
    }
}

TEST_F(DisplayModes, TheStartUpValuesAreTheDesktopsWithItsColourCountFromItsDepth) {
    kit::Headless::Start(1920, 1080);
    DisplayMode.Slot = 9;  // cleared by the detection
    DetectResolution(0, 2);
    EXPECT_EQ(DisplayMode.StartColours, 1u);  // 1 shifted by 32 modulo 32
    EXPECT_EQ(DisplayMode.StartBits, 32u);
    EXPECT_EQ(DisplayMode.StartRefresh, 60u);
}

TEST_F(DisplayModes, TheFallBackLookupTakes1280x768WithTheTitleOf1366) {
    for (std::uint8_t edition : {std::uint8_t(1), std::uint8_t(2)}) {
        kit::Headless::Start(1024, 768);  // a size of the table: the fall-back ignores it
        DetectResolution(1, edition);
        EXPECT_EQ(DisplayMode.Slot, 7);
        EXPECT_EQ(DisplayMode.WantedWidth, 1280);
        EXPECT_EQ(DisplayMode.WantedHeight, 768);
        EXPECT_EQ(DisplayMode.EntryViewCols, 16);
        EXPECT_EQ(DisplayMode.EntryViewRows, 12);
        EXPECT_EQ(DisplayMode.TitleOffset, 230);  // no edition-2 shift outside the start-up lookup
        EXPECT_EQ(DisplayMode.ModeChanged, 1);
        kit::Headless::Stop();
    }
}

TEST_F(DisplayModes, WithSmallCellsTheSecondViewColumnAndAliasCount) {
    TileSize = 42;
    struct Case {
        int w, h, slot, cols, rows, changed;
    } cases[] = {
        {1024, 768, 12, 18, 18, 0},
        {1920, 1080, 5, 24, 18, 1},  // runs as 1366 x 768 with small cells
        {1280, 720, 8, 22, 16, 0},
    };
    for (const Case& c : cases) {
        FindResolutionEntry(0, 2, static_cast<std::uint16_t>(c.w), static_cast<std::uint16_t>(c.h));
        EXPECT_EQ(DisplayMode.Slot, c.slot) << c.w << "x" << c.h;
        EXPECT_EQ(DisplayMode.EntryViewCols, c.cols) << c.w << "x" << c.h;
        EXPECT_EQ(DisplayMode.EntryViewRows, c.rows) << c.w << "x" << c.h;
        EXPECT_EQ(DisplayMode.ModeChanged, c.changed) << c.w << "x" << c.h;
    }
}

TEST_F(DisplayModes, PanelOffsetsLiftTheWidePicturesOnly) {
    struct Case {
        std::uint8_t slot, edition, kind;
        int y;
    } cases[] = {
        {5, 1, 10, -140}, {6, 1, 10, -140}, {7, 1, 10, -140}, {8, 1, 10, -170}, {5, 1, 20, -115}, {8, 1, 20, -180},
        {5, 2, 10, -130}, {7, 2, 10, -130}, {8, 2, 10, -150}, {6, 2, 20, -90},  {8, 2, 20, -130}, {12, 2, 10, 0},
        {19, 2, 20, 0},   {4, 2, 10, 0},    {9, 1, 10, 0},    {5, 0, 10, 0},    {8, 0, 20, 0},    {5, 2, 30, 0},
    };
    for (const Case& c : cases) {
        DisplayMode.Slot = c.slot;
        const PanelPoint p = PanelOffset(c.edition, c.kind);
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, c.y) << "slot " << int(c.slot) << " edition " << int(c.edition) << " kind " << int(c.kind);
    }
}

TEST_F(DisplayModes, ASwitchShowsTheWantedSizeAndLeavesTheDesktopAsItWas) {
    kit::Headless::Start(1920, 1200);
    DetectResolution(0, 2);
    ASSERT_EQ(DisplayMode.ModeChanged, 1);
    EXPECT_TRUE(ChangeDisplayMode(DisplayMode.WantedWidth, DisplayMode.WantedHeight, DisplayMode.StartColours,
                                  DisplayMode.StartBits, DisplayMode.StartRefresh));
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{1600, 900}));
    EXPECT_EQ(kit::Display::DesktopSize(), (kit::ScreenSize{1920, 1200}));
    RestoreStartDisplayMode();
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{1920, 1200}));
    RestoreStartDisplayMode();  // a second way out finds nothing to undo
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{1920, 1200}));
}

TEST_F(DisplayModes, ARefusedSizeOrAListedModeOfAnotherDepthFailsAndChangesNothing) {
    kit::Headless::Start(1920, 1080);
    kit::Display::SetHeadlessRefused({{1366, 768}});
    EXPECT_FALSE(ChangeDisplayMode(1366, 768, 1, 32, 60));
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{1920, 1080}));

    // A 16-bit mode counts 65536 colours: it matches a 16-bit request only.
    kit::Display::SetHeadlessModes({{1600, 900, 16, 60}});
    EXPECT_FALSE(ChangeDisplayMode(1600, 900, 1, 32, 60));
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{1920, 1080}));
    EXPECT_TRUE(ChangeDisplayMode(1600, 900, 65536, 16, 60));
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{1600, 900}));
    kit::Display::SetHeadlessModes({});
}

TEST_F(DisplayModes, RestoringTouchesTheDisplayOnlyWhenTheProgramChangedTheMode) {
    kit::Headless::Start(1024, 768);
    DetectResolution(0, 2);
    ASSERT_EQ(DisplayMode.ModeChanged, 0);
    kit::Display::ForceLogicalSize(800, 600);  // someone else's size: not ours to undo
    RestoreStartDisplayMode();
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{800, 600}));

    // A switch was needed but never made (the program ended first): nothing to restore either.
    kit::Headless::Start(2560, 1440);
    DetectResolution(0, 2);
    ASSERT_EQ(DisplayMode.ModeChanged, 1);
    RestoreStartDisplayMode();
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{2560, 1440}));
}

TEST(DisplaySwitchText, NamesTheSizeToSetByHand) {
    EXPECT_EQ(DisplaySwitchFailedText(1280, 768),
              " AUTOMATIC CHANGE FAILED!\rYOU MUST MANUALLY CHANGE\r    SCREEN RESOLUTION TO\r 1280x768\r AND START "
              "PROGRAM AGAIN");
}

}  // namespace

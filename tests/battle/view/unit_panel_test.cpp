// The unit information panel: the selected unit above, the computer unit under the mouse below
// from y 129, its bar rows, attack icons, radar grid and technology icons, the live redraw of one
// bar, the group list, and the large-picture table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "battle/view/unit_panel.h"
#include "battle/view/unit_panel_internals.h"
#include "state/global_config.h"
#include "state/range_masks.h"
#include "state/tech_bonus.h"
#include "state/unit_pictures.h"
#include "tests/battle/view/game_screen_fixture.h"
#include "tests/support/shots.h"

namespace {

using flat::FillFlat;
using flat::Flat;
using gs_test::GameScreenTest;

constexpr kit::Color Mask{10, 200, 30};       // the player's panel background
constexpr kit::Color EnemyMask{30, 10, 200};  // the computer's half
constexpr kit::Color RadarBlue{73, 187, 248};
constexpr UnitId Own = PlayerIdBase + 1;
constexpr UnitId Second = PlayerIdBase + 2;
constexpr UnitId Foe = EnemyIdBase + 1;

class UnitPanel : public GameScreenTest {
protected:
    void SetUp() override {
        StartScreen(1366, 768, 8, 6);
        FillFlat(LargeUnitImages, 8, 120, 33, false, 42);
        FillFlat(MarkerImages, 9, 14, 10, false, 51);
        FillFlat(EnemyMarkerImages, 10, 14, 10, false, 51);
        FillFlat(FlagImages, 11, 52, 33, false, 8);
        FillFlat(DamageImages, 12, 17, 17, false, 4);
        FillFlat(TechIconImages, 13, 13, 15, false, 5);
        PanelMaskBitmap = kit::Bitmap(205, 285, Mask);
        PanelEnemyMaskBitmap = kit::Bitmap(205, 156, EnemyMask);
        PanelCanvasBitmap = kit::Bitmap(205, 290);
        BuildRangeMasks();
        ClearTechBonus();
        PlayerNation = 1;
        EnemyNation = 4;
    }
    UnitObject& Unit(UnitId id, int type, int fire, int armour, int speed) {
        UnitObject& u = UnitObjects[id];
        u.InUse = 1;
        u.TypeId = static_cast<std::uint8_t>(type);
        u.PictureRow = UnitTypes[type].PictureRow;
        u.FirePoints = static_cast<std::uint8_t>(fire);
        u.Armour = static_cast<std::uint8_t>(armour);
        u.Speed = static_cast<std::uint8_t>(speed);
        u.RadarRange = 2;
        u.Name = "Probe";
        return u;
    }
    kit::Color At(int x, int y) { return Form1->ISPIS.Surface().GetPixel(x, y); }
    // Block i of bar row k, inside its outline; top is 0 for the upper part, 129 for the lower.
    kit::Color Block(int row, int i, int top = 0) { return At(7 * i + 55, 75 + 15 * (row - 1) + 2 + top); }
    // The centre of radar square (i, j).
    kit::Color Square(int i, int j, int top = 0) { return At(174 + 8 * i + 4, 96 + 8 * j + 4 + top); }
    // Every pixel of the number box's place shows the background: no box, no digits.
    ::testing::AssertionResult NumberPlaceClear(int row, kit::Color background, int top = 0) {
        const int y = 75 + 15 * (row - 1) + top;
        for (int py = y - 4; py < y + 8; ++py)
            for (int px = 44; px < 59; ++px)
                if (!(At(px, py) == background)) return ::testing::AssertionFailure() << "pixel " << px << "," << py;
        return ::testing::AssertionSuccess();
    }
    // A change made before one call of DrawUnitInfoPanel(id, mode).
    struct Step {
        const char* what;
        std::function<void()> change;
        UnitId id;
        std::uint8_t mode;
    };
    // Makes the same calls, with the same changes between them, from the same start, once composing
    // every part afresh and once over the prepared copies, and expects each call to leave the same
    // panel, bitmap and canvas state both ways. Saves the panel after step `shotStep` as `shot`.
    void ExpectBothWaysAlike(const std::vector<Step>& steps, const char* shotStep = nullptr,
                             const char* shot = nullptr);
};

TEST_F(UnitPanel, BarRowsShowOneBlockPerPointInTheRowsColour) {
    struct Case {
        int fire, armour, speed;
    };
    for (const Case c : {Case{4, 7, 2}, Case{0, 13, 1}, Case{13, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.fire) + " " + std::to_string(c.armour) + " " + std::to_string(c.speed));
        Unit(Own, 10, c.fire, c.armour, c.speed);
        DrawUnitInfoPanel(Own, 1);
        const int values[3] = {c.fire, c.armour, c.speed};
        const kit::Color colours[3] = {kit::colors::Red, kit::colors::Black, kit::colors::Blue};
        for (int row = 1; row <= 3; ++row) {
            const int y = 75 + 15 * (row - 1);
            for (int i = 1; i <= 13; ++i) {
                ASSERT_EQ(Block(row, i), i <= values[row - 1] ? colours[row - 1] : kit::colors::Silver)
                    << "row " << row << " block " << i;
                // A drawn block throws a yellow shadow to its right.
                if (i <= values[row - 1]) {
                    ASSERT_EQ(At(7 * i + 58, y + 4), kit::colors::Yellow);
                }
            }
            if (values[row - 1] == 0)
                EXPECT_TRUE(NumberPlaceClear(row, Mask)) << "row " << row;  // an empty row has no number
            else
                EXPECT_EQ(At(44, y), kit::colors::Gray) << "row " << row;  // the number box's outline
        }
    }
}

TEST_F(UnitPanel, LabelsEndBeforeTheNumberBoxesAndNumbersStayInsideThemAtEveryFontScale) {
    // The font scale follows the display's pixel density (1 at 96 dpi, down to 0.8 at 120); the
    // panel keeps its 205-pixel layout at every display size.
    struct Case {
        double fontScale;
        bool space;
        int fire, armour, speed;
    };
    const Case cases[] = {
        {1.0, false, 12, 13, 9}, {0.8, false, 12, 13, 9}, {1.0, true, 10, 11, 13},
        {0.8, true, 10, 11, 13}, {1.0, false, 0, 0, 0},   {1.0, true, 0, 0, 0},
    };
    const kit::Color rowColours[3] = {kit::colors::Red, kit::colors::Black, kit::colors::Blue};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.space ? "space" : "naval") + " scale " + std::to_string(c.fontScale) + " values " +
                     std::to_string(c.fire));
        FontScale = c.fontScale;
        SpaceMode = c.space ? 1 : 0;
        UnitObject& u = Unit(Own, 10, c.fire, c.armour, c.speed);
        u.FifthValue = 0;
        const int values[3] = {c.fire, c.armour, c.speed};
        for (int pass = 0; pass < 2; ++pass) {
            // The composed panel, then the live redraw of each row in its own font.
            DrawUnitInfoPanel(Own, 1);
            if (pass == 1)
                for (std::uint8_t row = 1; row <= 3; ++row) DrawStatusPanel(Own, row);
            for (int row = 1; row <= 4; ++row) {
                const int y = 75 + 15 * (row - 1);
                // The label (and its shadow) in its band: its last pixel lies left of column 43,
                // so one column of background stays between it and the box at 44.
                int labelRight = -1;
                for (int py = y - 5; py <= y + 8; ++py)
                    for (int px = 0; px < 44; ++px)
                        if (At(px, py) != Mask) labelRight = std::max(labelRight, px);
                EXPECT_GE(labelRight, 20) << "row " << row << ": no label found";
                EXPECT_LE(labelRight, 42) << "row " << row << " pass " << pass;
                if (row == 4 || values[row - 1] == 0) continue;
                // The number: the box's outline whole, a clear pixel inside it all round, and the
                // first block beside it untouched.
                for (int px = 44; px <= 58; ++px) {
                    EXPECT_EQ(At(px, y - 4), kit::colors::Gray) << "top of box, row " << row << " x " << px;
                    const kit::Color inside = px == 44 || px == 58 ? kit::colors::Gray : kit::colors::Silver;
                    EXPECT_EQ(At(px, y - 3), inside) << "under the top, row " << row << " x " << px;
                    EXPECT_EQ(At(px, y + 6), inside) << "above the bottom, row " << row << " x " << px;
                }
                for (int py = y - 3; py <= y + 6; ++py) {
                    EXPECT_EQ(At(45, py), kit::colors::Silver) << "left inside, row " << row << " y " << py;
                    EXPECT_EQ(At(57, py), kit::colors::Silver) << "right inside, row " << row << " y " << py;
                    for (int px = 59; px <= 64; ++px)
                        EXPECT_EQ(At(px, py), rowColours[row - 1])
                            << "block 1, row " << row << " at " << px << "," << py;
                }
                bool digits = false;
                for (int py = y - 2; py <= y + 5; ++py)
                    for (int px = 46; px <= 56; ++px) digits = digits || At(px, py) != kit::colors::Silver;
                EXPECT_TRUE(digits) << "row " << row << ": no number drawn";
            }
        }
    }
    FontScale = 1.0;
    SpaceMode = 0;
}

TEST_F(UnitPanel, TheSonarRowSaysWhetherTheTypeHasSonar) {
    // The word sits on a box in the side colour, so navy shows at its left for a player unit.
    Unit(Own, 40, 1, 1, 1);  // a type with sonar
    DrawUnitInfoPanel(Own, 1);
    const kit::Bitmap withSonar = Form1->ISPIS.Surface();
    EXPECT_EQ(At(46, 116), kit::colors::Navy);
    Unit(Own, 10, 1, 1, 1);  // one without
    DrawUnitInfoPanel(Own, 1);
    EXPECT_EQ(At(46, 116), kit::colors::Navy);
    // " Yes " is wider than " No ".
    int yesRight = 0, noRight = 0;
    for (int x = 45; x < 110; ++x) {
        if (withSonar.GetPixel(x, 118) == kit::colors::Navy || withSonar.GetPixel(x, 118) == kit::colors::Yellow)
            yesRight = x;
        if (At(x, 118) == kit::colors::Navy || At(x, 118) == kit::colors::Yellow) noRight = x;
    }
    EXPECT_GT(yesRight, noRight);
}

TEST_F(UnitPanel, PictureMarkerAndFlagComeFromTheirLists) {
    Unit(Own, 10, 1, 1, 1);
    Unit(Foe, 40, 1, 1, 1);
    DrawUnitInfoPanel(Own, 1);
    DrawUnitInfoPanel(Foe, 1);
    EXPECT_EQ(At(60, 55), Flat(8, 5));                                  // type 10's large picture
    EXPECT_EQ(At(12, 42), Flat(9, UnitTypes[10].MapSpriteRow));         // the player's marker
    EXPECT_EQ(At(170, 15), Flat(11, 0));                                // the player's flag
    EXPECT_EQ(At(60, 129 + 55), Flat(8, 11));                           // type 40's large picture
    EXPECT_EQ(At(12, 129 + 42), Flat(10, UnitTypes[40].MapSpriteRow));  // the computer's marker
    EXPECT_EQ(At(170, 129 + 15), Flat(11, 3));                          // the computer's flag
}

TEST_F(UnitPanel, TheComputerUnitFillsTheLowerPartAndLeavesTheUpperAlone) {
    Unit(Own, 10, 3, 3, 3);
    Unit(Foe, 10, 5, 1, 1);
    DrawUnitInfoPanel(Own, 1);
    const kit::Bitmap before = Form1->ISPIS.Surface();
    DrawUnitInfoPanel(Foe, 1);
    const kit::Bitmap& now = Form1->ISPIS.Surface();
    for (int y = 0; y < 129; ++y)
        for (int x = 0; x < 205; ++x) ASSERT_EQ(now.GetPixel(x, y), before.GetPixel(x, y)) << x << "," << y;
    for (int i = 1; i <= 13; ++i) ASSERT_EQ(Block(1, i, 129), i <= 5 ? kit::colors::Red : kit::colors::Silver);
    EXPECT_EQ(At(3, 129 + 140), EnemyMask);
    EXPECT_EQ(Square(0, 0, 129), kit::colors::Red);  // the unit in the computer's colour
    // Clearing the lower part restores its background and still leaves the upper part alone.
    DrawUnitInfoPanel(Foe, 0);
    EXPECT_EQ(Block(1, 1, 129), EnemyMask);
    EXPECT_EQ(Square(0, 0, 129), EnemyMask);
    for (int y = 0; y < 129; ++y)
        for (int x = 0; x < 205; ++x) ASSERT_EQ(now.GetPixel(x, y), before.GetPixel(x, y)) << x << "," << y;
}

TEST_F(UnitPanel, TheRadarGridShowsTheMaskOfTheUnitsRange) {
    // The covered squares by radius: 0 the cell and its four neighbours, 2 the diamond, 3 the
    // 5 x 5 square less its corners, 5 the 7 x 7 square less three cells at each corner.
    auto inside = [](int r, int i, int j) {
        const int a = std::abs(i), b = std::abs(j);
        switch (r) {
            case 0: return a + b <= 1;
            case 2: return a + b <= 2;
            case 3: return a <= 2 && b <= 2 && !(a == 2 && b == 2);
            case 5: return !((a == 3 && b >= 2) || (b == 3 && a >= 2));
            default: return false;
        }
    };
    struct Case {
        int type, range;
        kit::Color covered;  // a transport covers nothing
        bool transport;
    };
    for (const Case c :
         {Case{10, 2, RadarBlue, false}, Case{40, 3, kit::colors::Aqua, false}, Case{10, 5, RadarBlue, false},
          Case{10, 0, RadarBlue, false}, Case{2, 4, kit::colors::Blue, true}, Case{90, 4, kit::colors::Blue, true}}) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " range " + std::to_string(c.range));
        Unit(Own, c.type, 1, 1, 1).RadarRange = static_cast<std::uint8_t>(c.range);
        DrawUnitInfoPanel(Own, 1);
        for (int i = -3; i <= 3; ++i)
            for (int j = -3; j <= 3; ++j) {
                kit::Color want = !c.transport && inside(c.range, i, j) ? c.covered : kit::colors::Blue;
                if (i == 0 && j == 0) want = kit::colors::Navy;
                ASSERT_EQ(Square(i, j), want) << i << "," << j;
            }
    }
}

TEST_F(UnitPanel, TheSizeCircleHasTheTypesSizeTimesTenAsRadius) {
    Unit(Own, 10, 1, 1, 1);
    UnitTypes[10].SizeFactor = 1.5f;  // radius 15 around the centre square's middle (178, 100)
    DrawUnitInfoPanel(Own, 1);
    bool red = false;
    for (int y = 83; y <= 87; ++y) red = red || At(178, y) == kit::colors::Red;
    EXPECT_TRUE(red);
    EXPECT_NE(At(178, 80), kit::colors::Red);
}

TEST_F(UnitPanel, AttackIconsRunLeftToRightFromX113) {
    struct Case {
        int marks, shore;
        int icons[3];  // icon at x 113, 131, 149; -1 none
    };
    const Case cases[] = {
        {100, 1, {0, 3, -1}},  // hit from the air and by port artillery
        {10, 0, {1, -1, -1}},  // gunfire only
        {111, 1, {0, 1, 3}},   // all four: the last takes the third place
        {0, 0, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.marks) + " " + std::to_string(c.shore));
        UnitObject& u = Unit(Own, 10, 1, 1, 1);
        u.AttackMarks = static_cast<std::uint8_t>(c.marks);
        u.ShoreFireMark = static_cast<std::uint8_t>(c.shore);
        DrawUnitInfoPanel(Own, 1);
        // The third place lies over the flag, which shows where no icon covers it.
        const kit::Color none[3] = {Mask, Mask, Flat(11, 0)};
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(At(113 + 18 * n + 8, 24), c.icons[n] < 0 ? none[n] : Flat(12, c.icons[n])) << "place " << n;
    }
    // A computer unit shows none.
    UnitObject& foe = Unit(Foe, 10, 1, 1, 1);
    foe.AttackMarks = 100;
    DrawUnitInfoPanel(Foe, 1);
    EXPECT_EQ(At(121, 129 + 24), EnemyMask);
}

TEST_F(UnitPanel, TechnologyIconsShowTheSidesLevelsInTheFirstEdition) {
    EditionIndex = 0;
    Unit(Own, 10, 1, 1, 1);
    const int category = CategoryOfType(10);
    ASSERT_GE(category, 0);
    SetTechBonus(1, category, TechArmour, 2);
    SetTechBonus(1, category, TechFire, 1);
    SetTechBonus(1, category, TechFifth, 3);  // counts as one icon
    DrawUnitInfoPanel(Own, 1);
    const int want[5] = {0, 0, 1, 4, -1};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(At(130 + 15 * n + 6, 36 + 7), want[n] < 0 ? Mask : Flat(13, want[n])) << "icon " << n;
    EXPECT_EQ(At(130 + 6, 36 + 18 + 7), Mask);  // no second row
    // Twelve levels fill two rows of five: the tenth icon is a speed icon, the fifth kind's
    // never shows.
    SetTechBonus(1, category, TechSpeed, 8);
    DrawUnitInfoPanel(Own, 1);
    EXPECT_EQ(At(130 + 15 * 4 + 6, 36 + 18 + 7), Flat(13, 2));
    // Other editions show none.
    EditionIndex = 2;
    DrawUnitInfoPanel(Own, 1);
    EXPECT_EQ(At(136, 43), Mask);
}

TEST_F(UnitPanel, TheLiveBarRedrawLeavesNoOldDigitsOrBlocks) {
    struct Case {
        UnitId id;
        int from, to;
        int top;  // where the unit's part starts on the panel
        kit::Color background;
    };
    for (const Case c : {Case{Own, 3, 0, 0, Mask}, Case{Own, 12, 2, 0, Mask}, Case{Foe, 3, 0, 129, EnemyMask}}) {
        SCOPED_TRACE(std::to_string(c.id) + ": " + std::to_string(c.from) + " to " + std::to_string(c.to));
        Unit(c.id, 10, c.from, 4, 1);
        DrawUnitInfoPanel(c.id, 1);
        UnitObjects[c.id].FirePoints = static_cast<std::uint8_t>(c.to);
        DrawStatusPanel(c.id, 1);
        // The computer's row is redrawn one pixel lower than its composed row.
        const int shift = c.top == 0 ? 0 : 1;
        for (int i = 1; i <= 13; ++i)
            ASSERT_EQ(Block(1, i, c.top + shift), i <= c.to ? kit::colors::Red : kit::colors::Silver) << i;
        if (c.to == 0) {
            EXPECT_TRUE(NumberPlaceClear(1, c.background, c.top));
        }
        // The armour row is not touched.
        EXPECT_EQ(Block(2, 4, c.top), kit::colors::Black);
        EXPECT_EQ(Block(2, 5, c.top), kit::colors::Silver);
    }
}

TEST_F(UnitPanel, ElevenGroupMembersListTheFirstTen) {
    GroupList.Count = 11;
    for (int i = 1; i <= 11; ++i) {
        const UnitId id = static_cast<UnitId>(PlayerIdBase + i);
        Unit(id, 10, 2, 1, 1);
        GroupList.Members[i] = id;
    }
    DrawGroupList();
    // The fire mini-bar of each row: red squares from x 2 at y t + 22, t = 25 (row - 1).
    for (int row = 1; row <= 11; ++row) {
        const int t = 25 * (row - 1);
        EXPECT_EQ(At(3, t + 23), row <= 10 ? kit::colors::Red : Mask) << "row " << row;
        EXPECT_EQ(At(8, t + 23), row <= 10 ? kit::colors::Red : Mask) << "row " << row;
    }
    EXPECT_EQ(At(13, 23), Mask);  // two fire points, two squares
    EXPECT_EQ(At(36, 23), kit::colors::Black);
    EXPECT_EQ(At(81, 23), kit::colors::Blue);
}

// Each member's picture shows whole inside the panel, a two-cell ship's both halves with its far
// end, and the background's rules between the unit panel's parts run through no member's row.
TEST_F(UnitPanel, GroupMembersShowWholePicturesOnRowsFreeOfThePanelsRules) {
    const kit::Color rule{1, 2, 3}, body{90, 90, 100}, farEnd{10, 200, 10};
    // The player's background as the side column draws it: inside its outer line the rules
    // between its parts at y 34, 69 and 99,
    // and an empty well lower down.
    PanelMaskBitmap = kit::Bitmap(205, 285, Mask);
    for (const int y : {34, 69, 99})
        for (int x = 1; x < 149; ++x) PanelMaskBitmap.SetPixel(x, y, rule);
    // Every picture a hull across the middle of its cell, with the last eight columns marked.
    for (const int tile : {64, 42}) {
        SCOPED_TRACE("tile " + std::to_string(tile));
        TileSize = tile;
        PlayerUnitImages = kit::ImageList(tile, tile, true);
        kit::Bitmap cell(tile, tile, kit::colors::White);
        for (int y = tile / 2 - 6; y < tile / 2 + 6; ++y)
            for (int x = 0; x < tile; ++x) cell.SetPixel(x, y, x >= tile - 8 ? farEnd : body);
        for (int i = 0; i < 80 * 8; ++i) PlayerUnitImages.Add(cell);
        GroupList.Count = 4;
        const int types[4] = {43, 50, 63, 10};  // one-cell, two-cell, two-cell, one-cell
        for (int i = 1; i <= 4; ++i) {
            const UnitId id = static_cast<UnitId>(PlayerIdBase + i);
            Unit(id, types[i - 1], 2, 3, 1);
            GroupList.Members[i] = id;
        }
        DrawGroupList();
        for (int row = 1; row <= 4; ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            const int t = 25 * (row - 1);
            // The picture's far ends: the rightmost of the row's hull, every hull inside the panel.
            int ends = 0, hull = 0;
            for (int y = t; y < t + 25; ++y)
                for (int x = 100; x < 205; ++x) {
                    const kit::Color p = At(x, y);
                    if (p == farEnd) ++ends;
                    if (p == body) ++hull;
                }
            EXPECT_GT(hull, 0);
            // Two-cell ships show two far ends, one of each half; none is cut off.
            const int halves = types[row - 1] >= 50 ? 2 : 1;
            int runs = 0;
            const int y = t + 12;
            for (int x = 100; x < 205; ++x)
                if (At(x, y) == farEnd && !(At(x - 1, y) == farEnd)) ++runs;
            EXPECT_EQ(runs, halves) << "far ends along y " << y;
            EXPECT_GT(ends, 0);
        }
        // No rule runs through a member's row.
        int ruled = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 205; ++x)
                if (At(x, y) == rule) ++ruled;
        EXPECT_EQ(ruled, 0);
    }
}

TEST_F(UnitPanel, ClearingTheLowerPartBringsBackAPendingGroup) {
    GroupMode = 1;
    OrderMode = 1;
    GroupList.Count = 1;
    Unit(Own, 10, 2, 1, 1);
    GroupList.Members[1] = Own;
    Unit(Foe, 10, 1, 1, 1);
    DrawUnitInfoPanel(Foe, 1);
    DrawUnitInfoPanel(Foe, 0);
    EXPECT_EQ(At(3, 23), kit::colors::Red);
}

// Bad input draws the rest of the panel and never raises a range error.
TEST_F(UnitPanel, AMissingPictureOrTypeLeavesItsPlaceEmpty) {
    struct Case {
        const char* what;
        int listCells;  // cells in LargeUnitImages
        int type;
        kit::Color picture;
    };
    for (const Case c :
         {Case{"index beyond the list", 5, 10, kit::colors::Silver}, Case{"empty list", 0, 10, kit::colors::Silver},
          Case{"type beyond the table: picture 0", 42, 200, Flat(8, 0)}}) {
        SCOPED_TRACE(c.what);
        FillFlat(LargeUnitImages, 8, 120, 33, false, c.listCells);
        UnitObject& u = Unit(Own, 10, 3, 1, 1);
        u.TypeId = static_cast<std::uint8_t>(c.type);
        ASSERT_NO_THROW(DrawUnitInfoPanel(Own, 1));
        EXPECT_EQ(At(60, 55), c.picture);          // an empty box where the list has no picture
        EXPECT_EQ(Block(1, 3), kit::colors::Red);  // and the rest drawn
    }
    // An id that names no unit shows the background.
    ASSERT_NO_THROW(DrawUnitInfoPanel(5, 1));
    EXPECT_EQ(At(60, 55), Mask);
    ASSERT_NO_THROW(DrawStatusPanel(5, 1));
}

TEST_F(UnitPanel, TheSpaceProgramsFourthRowIsTheEnergyBar) {
    SpaceMode = 1;
    UnitObject& u = Unit(Own, 10, 1, 1, 1);
    u.FifthValue = 3;
    DrawUnitInfoPanel(Own, 1);
    for (int i = 1; i <= 13; ++i) {
        if (i <= 3) {
            EXPECT_NE(Block(4, i), kit::colors::Silver) << i;
            EXPECT_NE(Block(4, i), Mask) << i;
        } else {
            EXPECT_EQ(Block(4, i), kit::colors::Silver) << i;
        }
    }
    EXPECT_EQ(At(44, 120), kit::colors::Gray);  // the value's box, as on the other rows
    SpaceMode = 0;
}

// What a call leaves where a caller can see it: the panel, the composing bitmap and the pen,
// brush and font of both canvases.
struct PanelState {
    kit::Bitmap panel, bitmap;
    kit::Pen pens[2];
    kit::Brush brushes[2];
    kit::Font fonts[2];
};

PanelState Snapshot() {
    PanelState s{Form1->ISPIS.Surface(), PanelCanvasBitmap, {}, {}, {}};
    kit::Canvas* canvases[2] = {&Form1->ISPIS.Canvas(), &PanelCanvasBitmap.GetCanvas()};
    for (int i = 0; i < 2; ++i) {
        s.pens[i] = canvases[i]->pen;
        s.brushes[i] = canvases[i]->brush;
        s.fonts[i] = canvases[i]->font;
    }
    return s;
}

::testing::AssertionResult Same(const PanelState& a, const PanelState& b) {
    auto firstDifference = [](const kit::Bitmap& x, const kit::Bitmap& y) -> std::string {
        if (x.Width() != y.Width() || x.Height() != y.Height()) return "size";
        for (int py = 0; py < x.Height(); ++py)
            for (int px = 0; px < x.Width(); ++px)
                if (x.Raw(px, py) != y.Raw(px, py)) return std::to_string(px) + "," + std::to_string(py);
        return "";
    };
    if (const std::string d = firstDifference(a.panel, b.panel); !d.empty())
        return ::testing::AssertionFailure() << "panel differs at " << d;
    if (const std::string d = firstDifference(a.bitmap, b.bitmap); !d.empty())
        return ::testing::AssertionFailure() << "PanelCanvasBitmap differs at " << d;
    for (int i = 0; i < 2; ++i) {
        const char* which = i == 0 ? "panel canvas" : "bitmap canvas";
        if (a.pens[i].color != b.pens[i].color || a.pens[i].width != b.pens[i].width ||
            a.pens[i].mode != b.pens[i].mode)
            return ::testing::AssertionFailure() << which << ": pen";
        if (a.brushes[i].color != b.brushes[i].color || a.brushes[i].style != b.brushes[i].style)
            return ::testing::AssertionFailure() << which << ": brush";
        const kit::Font &f = a.fonts[i], &g = b.fonts[i];
        if (f.name != g.name || f.size != g.size || f.style != g.style || f.color != g.color ||
            f.antialiased != g.antialiased)
            return ::testing::AssertionFailure()
                   << which << ": font " << f.name << " " << f.size << " / " << g.name << " " << g.size;
    }
    return ::testing::AssertionSuccess();
}

// A background with a different colour at every pixel, so a part restored from the wrong place
// shows.
kit::Bitmap Gradient(int w, int h, int seed) {
    kit::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y,
                       kit::Color{static_cast<std::uint8_t>(x + seed), static_cast<std::uint8_t>(y * 3 + seed),
                                  static_cast<std::uint8_t>((x * y) / 7 + seed)});
    return b;
}

void UnitPanel::ExpectBothWaysAlike(const std::vector<Step>& steps, const char* shotStep, const char* shot) {
    const auto types = UnitTypes;
    const auto sonar = SonarTypes;
    auto start = [&] {
        UnitTypes = types;
        SonarTypes = sonar;
        for (const UnitId id : {Own, Second, Foe}) UnitObjects[id] = UnitObject{};
        Unit(Own, 10, 4, 7, 2);
        Unit(Second, 40, 6, 3, 8).Name = "Second";
        Unit(Foe, 10, 5, 1, 3);
        FillFlat(LargeUnitImages, 8, 120, 33, false, 42);
        FillFlat(FlagImages, 11, 52, 33, false, 8);
        PanelMaskBitmap = Gradient(205, 285, 0);
        PanelEnemyMaskBitmap = Gradient(205, 156, 40);
        PanelCanvasBitmap = kit::Bitmap(205, 290);
        for (kit::Canvas* c : {&Form1->ISPIS.Canvas(), &PanelCanvasBitmap.GetCanvas()}) {
            c->pen = kit::Pen{};
            c->font = kit::Font{};
        }
        Form1->ISPIS.Canvas().brush = kit::Brush{kit::colors::Olive, kit::BrushStyle::Solid};
        Form1->ISPIS.Canvas().FillRect(kit::Rect{0, 0, 205, 290});
        ClearTechBonus();
        EditionIndex = 2;
        PlayerNation = 1;
        HoverUnit = 0;
        GroupMode = 0;
        SpaceMode = 0;
        FontScale = 1.0;
    };
    std::vector<PanelState> fresh;
    SetUnitPanelPreparedCopies(false);
    start();
    for (const Step& s : steps) {
        s.change();
        DrawUnitInfoPanel(s.id, s.mode);
        fresh.push_back(Snapshot());
    }
    SetUnitPanelPreparedCopies(true);
    start();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].change();
        DrawUnitInfoPanel(steps[i].id, steps[i].mode);
        EXPECT_TRUE(Same(Snapshot(), fresh[i])) << "step " << i << ": " << steps[i].what;
        if (shotStep != nullptr && std::string(steps[i].what) == shotStep) SaveShot(Form1->ISPIS.Surface(), shot, 3);
    }
    FontScale = 1.0;
    SpaceMode = 0;
    HoverUnit = 0;
}

// The same calls, with the same changes between them, leave the same panel, bitmap and canvas
// state whether the panel draws over its prepared copies or composes every part afresh: for
// every value the panel shows, both sides, both programs, both font scales, a background replaced
// or repainted, an image list refilled, the hover redraw, the lower part cleared (with the group
// list), no unit, and the panel or the bitmap drawn on by someone else between two calls.
TEST_F(UnitPanel, PreparedCopiesShowWhatAFreshCompositionShows) {
    auto own = [] { return &UnitObjects[Own]; };
    auto foe = [] { return &UnitObjects[Foe]; };
    const std::vector<Step> steps = {
        {"first", [] {}, Own, 1},
        {"the same again", [] {}, Own, 1},
        {"fire lower", [&] { own()->FirePoints = 2; }, Own, 1},
        {"armour full, speed none", [&] { own()->Armour = 13, own()->Speed = 0; }, Own, 1},
        {"fire none", [&] { own()->FirePoints = 0; }, Own, 1},
        {"a long name", [&] { own()->Name = "A very long name for a probe ship"; }, Own, 1},
        {"the same again, long name", [] {}, Own, 1},
        {"a short name", [&] { own()->Name = "B"; }, Own, 1},
        {"a shorter radar range", [&] { own()->RadarRange = 1; }, Own, 1},
        {"the same again, short range", [] {}, Own, 1},
        {"its type given sonar", [] { SonarTypes.set(10); }, Own, 1},
        {"its type without sonar again", [] { SonarTypes.reset(10); }, Own, 1},
        {"out of use, with a mark", [&] { own()->InUse = 0, own()->AttackMarks = 100; }, Own, 1},
        {"in use, with the mark", [&] { own()->InUse = 1; }, Own, 1},
        {"attack marks", [&] { own()->AttackMarks = 111, own()->ShoreFireMark = 1; }, Own, 1},
        {"attack marks gone", [&] { own()->AttackMarks = 0, own()->ShoreFireMark = 0; }, Own, 1},
        {"technology levels",
         [] {
             EditionIndex = 0;
             SetTechBonus(1, CategoryOfType(10), TechSpeed, 8);
             SetTechBonus(1, CategoryOfType(10), TechFire, 2);
         },
         Own, 1},
        {"fewer levels", [] { SetTechBonus(1, CategoryOfType(10), TechSpeed, 1); }, Own, 1},
        {"another edition", [] { EditionIndex = 2; }, Own, 1},
        {"another nation", [] { PlayerNation = 3; }, Own, 1},
        {"a type with sonar, a wide radar",
         [&] {
             own()->TypeId = 40;
             own()->RadarRange = 5;
         },
         Own, 1},
        {"a transport", [&] { own()->TypeId = 2; }, Own, 1},
        {"back to type 10", [&] { own()->TypeId = 10; }, Own, 1},
        {"a size circle past the upper part", [] { UnitTypes[10].SizeFactor = 4.5f; }, Own, 1},
        {"a small size circle", [] { UnitTypes[10].SizeFactor = 0.5f; }, Own, 1},
        {"a computer ship below", [] {}, Foe, 1},
        {"the computer ship again", [] {}, Foe, 1},
        {"the player's again", [] {}, Own, 1},
        {"the computer ship changed", [&] { foe()->Speed = 9, foe()->Name = "Other"; }, Foe, 1},
        {"under the mouse", [] { HoverUnit = Foe; }, Own, 1},
        {"under the mouse, changed", [&] { own()->Speed = 4, foe()->FirePoints = 1; }, Own, 1},
        {"the mouse gone", [] { HoverUnit = 0; }, Own, 1},
        {"the lower part cleared", [] {}, Foe, 0},
        {"the upper part cleared", [] {}, Own, 0},
        {"after clearing", [] {}, Own, 1},
        {"no unit", [] {}, 0, 1},
        {"after no unit", [] {}, Own, 1},
        {"a live bar redraw between",
         [&] {
             own()->FirePoints = 6;
             DrawStatusPanel(Own, 1);
         },
         Own, 1},
        {"the panel drawn on",
         [] {
             Form1->ISPIS.Canvas().FillRect(kit::Rect{0, 0, 205, 40});
         },
         Own, 1},
        {"the bitmap drawn on", [] { PanelCanvasBitmap.Fill(kit::colors::Red); }, Own, 1},
        {"the bitmap's canvas set otherwise",
         [] {
             kit::Canvas& c = PanelCanvasBitmap.GetCanvas();
             c.pen.width = 3;
             c.brush.color = kit::colors::Lime;
             c.font.size = 30;
             c.font.name = "CURIER NEW";
         },
         Own, 1},
        {"the bitmap's font changed", [] { PanelCanvasBitmap.GetCanvas().font.antialiased = false; }, Own, 1},
        {"and back", [] { PanelCanvasBitmap.GetCanvas().font.antialiased = true; }, Own, 1},
        {"smaller fonts", [] { FontScale = 0.8; }, Own, 1},
        {"smaller fonts, the computer's", [] {}, Foe, 1},
        {"fonts back", [] { FontScale = 1.0; }, Own, 1},
        {"a new background", [] { PanelMaskBitmap = Gradient(205, 285, 90); }, Own, 1},
        {"its pixels repainted",
         [] {
             kit::Canvas& c = PanelMaskBitmap.GetCanvas();
             c.brush = kit::Brush{kit::colors::Fuchsia, kit::BrushStyle::Solid};
             c.FillRect(kit::Rect{0, 60, 205, 130});
         },
         Own, 1},
        {"the computer's background repainted", [] { PanelEnemyMaskBitmap.SetPixel(180, 100, kit::colors::Lime); }, Foe,
         1},
        {"pictures refilled", [] { FillFlat(LargeUnitImages, 20, 120, 33, false, 42); }, Own, 1},
        {"flags refilled", [] { FillFlat(FlagImages, 21, 52, 33, false, 8); }, Own, 1},
        {"a flag that reaches the grid", [] { FillFlat(FlagImages, 22, 52, 90, false, 8); }, Own, 1},
        {"flags back", [] { FillFlat(FlagImages, 11, 52, 33, false, 8); }, Own, 1},
        {"blocks past the thirteenth", [&] { own()->Armour = 20; }, Own, 1},
        {"blocks back", [&] { own()->Armour = 5; }, Own, 1},
        {"the space program",
         [&] {
             SpaceMode = 1;
             own()->FifthValue = 4;
         },
         Own, 1},
        {"energy lower", [&] { own()->FifthValue = 1; }, Own, 1},
        {"the space program's computer ship", [] {}, Foe, 1},
        {"back at sea", [] { SpaceMode = 0; }, Own, 1},
        {"a pending group",
         [] {
             GroupMode = 1;
             OrderMode = 1;
             GroupList.Count = 1;
             GroupList.Members[1] = Own;
         },
         Foe, 0},
        {"after the group", [] { GroupMode = 0; }, Own, 1},
    };
    const std::uint64_t before = UnitPanelPreparedCompositions();
    ExpectBothWaysAlike(steps, "under the mouse", "unit_panel_prepared_hover_zoom.png");
    // Most steps drew over a prepared copy; the flag that reaches the grid and the blocks past
    // the thirteenth cannot.
    EXPECT_GE(UnitPanelPreparedCompositions() - before, 35u);
}

// A unit shown again after another, from inputs of which one changed since it was last shown,
// shows that change and not the composition kept from then: a case for every input the unit's
// parts are drawn from, each alone. Types are switched to ones given the same record, so that
// only the picture or the radar coverage differs.
TEST_F(UnitPanel, AUnitShownAgainAfterAnotherShowsWhateverChangedMeanwhile) {
    auto own = [] { return &UnitObjects[Own]; };
    auto sameRecordAs10 = [](int type) {
        UnitTypes[type] = UnitTypes[10];
        SonarTypes.set(static_cast<std::size_t>(type), SonarTypes.test(10));
    };
    struct Change {
        const char* what;
        std::function<void()> change;
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"its name", [&] { own()->Name = "Other probe"; }},
        {"fire", [&] { own()->FirePoints = 9; }},
        {"armour", [&] { own()->Armour = 2; }},
        {"speed", [&] { own()->Speed = 11; }},
        {"a gunfire mark", [&] { own()->AttackMarks = 10; }},
        {"a shore fire mark", [&] { own()->ShoreFireMark = 1; }},
        {"out of use: no attack icons", [&] { own()->InUse = 0; }},
        {"in use again", [&] { own()->InUse = 1; }},
        {"its type's marker",
         [] { UnitTypes[10].MapSpriteRow = static_cast<std::uint8_t>(UnitTypes[10].MapSpriteRow + 1); }},
        {"its type's code", [] { UnitTypes[10].TypeCode = "XY"; }},
        {"its type's name", [] { UnitTypes[10].TypeName = "Other class"; }},
        {"its type's size", [] { UnitTypes[10].SizeFactor += 0.3f; }},
        {"its type given sonar", [] { SonarTypes.set(10); }},
        {"its radar range", [&] { own()->RadarRange = 3; }},
        {"a type with another picture",
         [&] {
             sameRecordAs10(11);
             own()->TypeId = 11;
         }},
        {"a transport: no radar coverage",
         [&] {
             sameRecordAs10(1);
             own()->TypeId = 1;
         }},
        {"back to the warship", [&] { own()->TypeId = 11; }},
        {"another nation", [] { PlayerNation = 3; }},
        {"technology levels", [] { SetTechBonus(1, CategoryOfType(11), TechSpeed, 3); }},
        {"the edition that shows them", [] { EditionIndex = 0; }},
        {"fewer levels", [] { SetTechBonus(1, CategoryOfType(11), TechSpeed, 1); }},
        {"flags refilled", [] { FillFlat(FlagImages, 21, 52, 33, false, 8); }},
        {"the background repainted under the names",
         [] {
             kit::Canvas& c = PanelMaskBitmap.GetCanvas();
             c.brush = kit::Brush{kit::colors::Fuchsia, kit::BrushStyle::Solid};
             c.FillRect(kit::Rect{0, 0, 205, 30});
         }},
        {"the space program",
         [&] {
             SpaceMode = 1;
             own()->FifthValue = 4;
         }},
        {"energy lower", [&] { own()->FifthValue = 1; }},
    };
    std::vector<Step> steps = {{"first", [] {}, Own, 1}};
    for (const Change& c : changes) {
        steps.push_back({"another ship", [] {}, Second, 1});
        steps.push_back({c.what, c.change, Own, 1});
    }
    const std::uint64_t before = UnitPanelKeptCompositionsShown();
    ExpectBothWaysAlike(steps, "in use again", "unit_panel_kept_zoom.png");
    // Most showings of the second ship, unchanged, came from its kept composition.
    EXPECT_GE(UnitPanelKeptCompositionsShown() - before, 20u);
}

TEST(UnitPictures, TypesMapToTheirLargePictures) {
    struct Case {
        int type, picture;
    };
    for (const Case c : {Case{2, 23}, Case{90, 23}, Case{13, 4}, Case{18, 34}, Case{26, 17}, Case{51, 28}, Case{52, 28},
                         Case{76, 0}, Case{81, 36}, Case{83, 13}, Case{100, 26}, Case{109, 41}, Case{1, 0},
                         Case{101, 0}, Case{255, 0}, Case{-1, 0}})
        EXPECT_EQ(UnitTypePictureIndex(c.type), c.picture) << "type " << c.type;
}

}  // namespace

// The space program's unit card: technology icons box by box, the four bars with the player's
// bonuses, the radar pattern (a range above the widest mask shows that mask), the ability line
// and the picture of the whole card for a person to look at.
#include "space/unit_card.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/picture.h"
#include "state/game_state.h"
#include "state/range_masks.h"
#include "state/sprite_sheets.h"
#include "state/tech_bonus.h"
#include "state/unit_types.h"
#include "tests/support/flat_probes.h"
#include "tests/support/headless_scope.h"
#include "tests/support/shots.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

using flat::FillFlat;
using flat::Flat;

constexpr kit::Color Background{72, 72, 72};
constexpr kit::Color RadarCell{10, 200, 10};
constexpr kit::Color DetectorCell{200, 10, 200};
constexpr kit::Color DetectorMark{250, 160, 10};
constexpr int IconList = 9;

class UnitCard : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 1;
        FontScale = 1.0;
        PlayerNation = 2;
        FillSpaceUnitTypeTable();
        BuildRangeMasks();
        ClearTechBonus();
        FillFlat(PlayerUnitImages, 5, 42, 42, true, 480);
        FillFlat(MarkerImages, 6, 14, 8, true, 70);
        FillFlat(FlagImages, 7, 50, 35, false, 12);
        FillFlat(TechIconImages, IconList, 13, 15, false, 5);
        std::filesystem::create_directories(root_.Path() / "BMP");
        kit::SaveBmp(kit::Bitmap(8, 8, RadarCell), (root_.Path() / "BMP/ssBRUSH1.BMP").string());
        kit::SaveBmp(kit::Bitmap(8, 8, DetectorCell), (root_.Path() / "BMP/ssBRUSH2.BMP").string());
        kit::SaveBmp(kit::Bitmap(24, 9, DetectorMark), (root_.Path() / "BMP/AntiStealth.BMP").string());
        ForgetCardPictures();
    }
    void TearDown() override {
        ForgetCardPictures();
        for (kit::ImageList* l : {&PlayerUnitImages, &MarkerImages, &FlagImages, &TechIconImages}) l->Clear();
    }
    static void ForgetCardPictures() { RadarCellPicture = DetectorCellPicture = DetectorMarkPicture = kit::Bitmap(); }
    static void Bonus(int type, int kind, int value) {
        SetTechBonus(1, CategoryOfType(type), kind, static_cast<std::uint8_t>(value));
    }
    static kit::Color At(int x, int y) { return UnitCardBitmap.GetPixel(x, y); }
    // The colour in the middle of technology box (i, j).
    static kit::Color IconBox(int i, int j) { return At(85 + 14 * i + 6, 31 + 19 * j + 7); }
    // The pixels of a colour inside a rectangle of the card.
    static int Count(kit::Color c, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += At(x, y) == c ? 1 : 0;
        return n;
    }
    // Range cells of a colour in the 7 x 7 pattern, the centre not counted.
    static int RangeCells(kit::Color c) {
        int n = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) n += At(170 + 8 * dx + 3, 96 + 8 * dy + 3) == c ? 1 : 0;
        return n;
    }

    StateScope state_;
    HeadlessScope headless_;
    TempDataRoot root_;
};

struct IconCase {
    const char* name;
    int type;
    std::array<int, 5> levels;  // armour (shield), fire, speed, radar, energy
    std::array<int, 10> boxes;  // the icon of each box, row 0 then row 1; -1 an empty grey box
};

TEST_F(UnitCard, TechnologyIconsFillTheBoxesKindByKindUpToTen) {
    const IconCase cases[] = {
        {"no technology", 50, {0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"three shield, two fire, energy bought", 50, {3, 2, 0, 0, 5}, {0, 0, 0, 1, 1, 4, -1, -1, -1, -1}},
        {"thirteen levels: the last three not drawn", 63, {3, 3, 3, 3, 1}, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3}},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTechBonus();
        for (int k = 1; k <= 5; ++k) Bonus(c.type, k, c.levels[k - 1]);
        DrawUnitCard(static_cast<UnitTypeId>(c.type));
        for (int b = 0; b < 10; ++b) {
            const kit::Color expected = c.boxes[b] < 0 ? kit::colors::Gray : Flat(IconList, c.boxes[b]);
            EXPECT_EQ(IconBox(b % 5, b / 5), expected) << "box " << b;
        }
    }
}

struct BarCase {
    const char* name;
    int type;
    int bar;
    int bonus;   // of the bar's kind
    int value;   // the table value plus the bonus
    int blocks;  // blocks of bars 1..3, or the energy strip's length in pixels
    bool unbroken;
};

TEST_F(UnitCard, BarsShowTheTableValuePlusThePlayersBonus) {
    const BarCase cases[] = {
        {"cruiser fire", 50, 1, 0, 2, 2, false},
        {"cruiser fire with two levels", 50, 1, 2, 4, 4, false},
        {"cruiser shield in separate blocks", 50, 2, 0, 7, 7, false},
        {"warstar shield as one strip", 35, 2, 0, 14, 14, true},
        {"cruiser speed", 50, 3, 1, 5, 5, false},
        {"a value of 0: no blocks", 20, 1, 0, 0, 0, false},
        {"cruiser energy", 50, 4, 0, 45, 45, true},
        {"energy above 71: a 71-pixel strip", 90, 4, 0, 99, 71, true},
        {"a fighter's energy has no strip", 80, 4, 0, 30, 0, true},
        {"an installation's energy has no strip", 100, 4, 0, 30, 0, true},
    };
    static const kit::Color colours[] = {kit::colors::Red, kit::colors::Navy, kit::colors::Aqua, kit::colors::Green};
    static const int kinds[] = {TechFire, TechArmour, TechSpeed, TechFifth};
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTechBonus();
        Bonus(c.type, kinds[c.bar - 1], c.bonus);
        EXPECT_EQ(CardBarValue(static_cast<UnitTypeId>(c.type), c.bar), c.value);
        DrawUnitCard(static_cast<UnitTypeId>(c.type));
        const int y = 75 + 15 * (c.bar - 1);
        const kit::Color colour = colours[c.bar - 1];
        // The number box holds the value in navy.
        EXPECT_GT(Count(kit::colors::Navy, 57, y - 4, 72, y + 8), 0);
        if (c.bar <= 3) {
            for (int f = 1; f <= c.blocks; ++f) EXPECT_EQ(At(70 + 5 * f, y + 2), colour) << "block " << f;
            EXPECT_NE(At(70 + 5 * (c.blocks + 1), y + 2), colour);
            // Between two blocks: the background box, or the strip itself.
            if (c.blocks >= 2) {
                EXPECT_EQ(At(72 + 5 * 1, y + 2) == colour, c.unbroken);
            }
        } else {
            EXPECT_EQ(Count(colour, 73, y + 2, 150, y + 3), c.blocks);
            if (c.blocks > 0) {
                EXPECT_EQ(At(73 + c.blocks - 1, y + 2), colour);
            }
        }
    }
}

struct RadarCase {
    const char* name;
    int type;
    int radarLevels;
    int radarCells, detectorCells;
    bool detectorMark;
};

TEST_F(UnitCard, TheRadarPatternFollowsTheRangeMaskAndAWiderRangeTakesTheWidest) {
    const RadarCase cases[] = {
        {"a transport has no range cells", 2, 0, 0, 0, false},
        {"an auxiliary has no range cells", 93, 0, 0, 0, false},
        {"range 0: the cell and its four neighbours", 25, 0, 4, 0, false},
        {"range 2: the diamond", 50, 0, 12, 0, false},
        {"a detector class: its own cells and mark", 22, 0, 0, 8, true},
        {"range 5", 35, 0, 36, 0, false},
        {"range 5 raised by two levels: still the widest mask", 35, 2, 36, 0, false},
        {"range 3 raised to 6", 66, 3, 36, 0, false},
    };
    for (const RadarCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTechBonus();
        Bonus(c.type, TechRadar, c.radarLevels);
        DrawUnitCard(static_cast<UnitTypeId>(c.type));
        EXPECT_EQ(RangeCells(RadarCell), c.radarCells);
        EXPECT_EQ(RangeCells(DetectorCell), c.detectorCells);
        EXPECT_EQ(RangeCells(kit::colors::Black), 48 - c.radarCells - c.detectorCells);
        EXPECT_EQ(At(173, 99), kit::colors::Navy);  // the centre
        EXPECT_EQ(At(150, 128) == DetectorMark, c.detectorMark);
    }
}

TEST_F(UnitCard, TheAbilityLineIsWrittenOnlyForClassesThatHaveOne) {
    struct Case {
        int type;
        bool line;
    };
    for (const Case c : {Case{22, true}, Case{10, true}, Case{90, true}, Case{50, false}, Case{2, false}}) {
        SCOPED_TRACE(c.type);
        DrawUnitCard(static_cast<UnitTypeId>(c.type));
        EXPECT_EQ(Count(kit::colors::Yellow, 3, 18, 200, 28) > 0, c.line);
    }
}

TEST_F(UnitCard, TheCardShowsTheClassPictureMarkerAndFlag) {
    // A cruiser: its two pictures side by side, its marker and the player's flag.
    Bonus(50, TechArmour, 3);
    Bonus(50, TechFire, 2);
    Bonus(50, TechFifth, 5);
    DrawUnitCard(50);
    const UnitType& t = UnitTypes[50];
    EXPECT_EQ(At(10, 60), Flat(5, (t.PictureRow + 1) * 8));
    EXPECT_EQ(At(50, 60), Flat(5, t.PictureRow * 8));
    EXPECT_EQ(At(70, 35), Flat(6, t.MapSpriteRow));
    EXPECT_EQ(At(170, 40), Flat(7, PlayerNation - 1));
    EXPECT_EQ(At(2, 133), Background);
    // The card as the boxes show it (the work bitmap is taller), over probe pictures.
    kit::Bitmap card(UnitCardWidth, UnitCardHeight);
    card.GetCanvas().Draw(0, 0, UnitCardBitmap);
    SaveShot(card, "quorvex_unit_card.png", 3);

    // A warstar: one picture, in its own column.
    DrawUnitCard(36);
    EXPECT_EQ(At(40, 60), Flat(5, UnitTypes[36].PictureRow * 8 + PortInstallationIndex(36)));
}

TEST_F(UnitCard, AMissingRangePictureLeavesTheCardWholeAndIsToldOnce) {
    std::filesystem::remove(root_.Path() / "BMP/ssBRUSH1.BMP");
    // The first card tells it, through the kit's handler, after the card is composed.
    EXPECT_THROW(DrawUnitCard(50), kit::FileError);
    EXPECT_EQ(At(173, 99), kit::colors::Navy);
    EXPECT_EQ(RangeCells(kit::colors::Black), 48 - 12);  // the range in plain cells
    EXPECT_NO_THROW(DrawUnitCard(50));
}

}  // namespace

// The space program's image lists cut from its built data tree: counts, cell sizes, masking, the
// cells at their grid places, the per-mission sea and terrain tiles, and a bad sheet reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "state/game_state.h"
#include "state/map_object_file.h"
#include "state/sprite_sheets.h"
#include "tests/support/data_tree.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace fs = std::filesystem;

namespace {

// The sheets every space load reads, relative to the space tree.
#define SPACE_SHEETS                                                                                                 \
    {                                                                                                                \
        "BMP/ssMR_POZ.BMP", "BMP/MR_SIM.BMP", "BMP/MR_COSAK.BMP", "BMP/ZASTAVE.BMP", "BMP/ssMR_OZN.BMP",             \
            "BMP/ssMR_OZN2.BMP", "BMP/ssMR_OZNpc.BMP", "BMP/ssMR_OBJ.BMP", "BMP/ssMR_OBJ2.BMP", "BMP/ssMR_OBJ3.BMP", \
            "BMP/ssMR_OBJpc.BMP", "BMP/ssMR_OBJ2pc.BMP", "BMP/ssMR_OBJ3pc.BMP", "BMP/MR_SARA.BMP", "BMP/MR_BUM.BMP", \
            "BMP/MR_MZAS.BMP", "BMP/MR_STETA.BMP", "BMP/ssMR_TECH.BMP", "BMP/ssMR_ZEM1.BMP"                          \
    }

class SpaceSpriteSheets : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_SPACE_BUILT(SPACE_SHEETS);
        UseTree(data_tree::Space);
    }
    void UseTree(const std::string& tree) {
        SpaceMode = 1;
        TileSize = 42;
        AppFolder = tree;
        steps_.clear();
        SpriteLoadProgress = [this](int step) { steps_.push_back(step); };
        kit::Headless::ClearRecords();
    }
    void TearDown() override { SpriteLoadProgress = nullptr; }
    static std::vector<std::string> Messages() { return kit::Headless::RecordsOf("messagebox"); }

    // True when cell equals the w x h rectangle of the tree's sheet at (left, top).
    static bool FromSheet(const kit::Bitmap& cell, const std::string& sheet, int left, int top) {
        const kit::Bitmap s = kit::LoadBmp(data_tree::Space + "/BMP/" + sheet);
        for (int y = 0; y < cell.Height(); ++y)
            for (int x = 0; x < cell.Width(); ++x)
                if (cell.GetPixel(x, y) != s.GetPixel(left + x, top + y)) return false;
        return true;
    }

    std::vector<int> steps_;
    HeadlessScope headless_;
    StateScope state_;
};

struct ListCase {
    const char* name;
    const kit::ImageList* list;
    int count, w, h;
    bool masked;
};

// Every list the start-up load fills, with the counts and cell sizes of the space sheets; the
// lists only the naval sheets fill stay empty; the progress bar is stepped 16 times.
TEST_F(SpaceSpriteSheets, StartUpFillsEveryListAtItsSpaceSize) {
    LoadSpriteSheets();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    std::vector<int> oneToSixteen;
    for (int i = 1; i <= 16; ++i) oneToSixteen.push_back(i);
    EXPECT_EQ(steps_, oneToSixteen);
    const ListCase lists[] = {
        {"SpaceBackground", &SpaceBackgroundImages, 16, 42, 42, false},
        {"Symbol", &SymbolImages, 21, 42, 42, true},
        {"CornerPiece", &CornerPieceImages, 16, 42, 42, true},
        {"Flag", &FlagImages, 11, 50, 35, false},
        {"Marker", &MarkerImages, 66, 14, 8, false},
        {"Marker2", &MarkerImages2, 66, 14, 8, false},
        {"EnemyMarker", &EnemyMarkerImages, 66, 14, 8, false},
        {"PlayerUnit", &PlayerUnitImages, (16 + 17 + 22) * 8, 42, 42, true},
        {"EnemyUnit", &EnemyUnitImages, (16 + 17 + 22) * 8, 42, 42, true},
        {"LandShore", &LandShoreImages, 3, 42, 42, true},
        {"Explosion", &ExplosionImages, 15, 42, 42, true},
        {"SmallFlag", &SmallFlagImages, 12, 17, 12, false},
        {"Damage", &DamageImages, 4, 17, 17, false},
        {"TechIcon", &TechIconImages, 5, 13, 15, false},
        {"LandTile", &LandTileImages, 0, 42, 42, true},  // filled per mission
        {"TurnFrame0", &TurnFrameImages[0], 0, 0, 0, true},
        {"UnitIcon", &UnitIconImages, 0, 0, 0, true},
        {"NewUnit", &NewUnitImages, 0, 0, 0, true},
        {"LargeUnit", &LargeUnitImages, 0, 0, 0, false},
        {"Jungle", &JungleImages, 0, 0, 0, false},
        {"TinyFlag", &TinyFlagImages, 0, 0, 0, false},
    };
    for (const ListCase& c : lists) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.list->Count(), c.count);
        if (c.w == 0) continue;
        EXPECT_EQ(c.list->Width(), c.w);
        EXPECT_EQ(c.list->Height(), c.h);
        EXPECT_EQ(c.list->Masked(), c.masked);
    }
    EXPECT_EQ(TextureBrush.Width(), 42);
}

// Cells come row by row at a pitch of one pixel more than the cell, from the sheet each list
// names: the folder-less names with "ss" before them, the others as they are.
TEST_F(SpaceSpriteSheets, CellsComeFromTheirSheetPlaces) {
    LoadSpriteSheets();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    const struct {
        const kit::ImageList* list;
        int index;
        const char* sheet;
        int left, top;
    } cases[] = {
        {&SpaceBackgroundImages, 15, "ssMR_POZ.BMP", 15 * 43, 0},
        {&SymbolImages, 20, "MR_SIM.BMP", 20 * 43, 0},
        {&CornerPieceImages, 6, "MR_COSAK.BMP", 2 * 43, 43},  // row 1, piece 3
        {&FlagImages, 10, "ZASTAVE.BMP", 10 * 51, 0},
        {&EnemyMarkerImages, 65, "ssMR_OZNpc.BMP", 2 * 15, 21 * 9},
        {&PlayerUnitImages, 15 * 8 + 7, "ssMR_OBJ.BMP", 7 * 43, 15 * 43},
        {&PlayerUnitImages, 16 * 8 + 2, "ssMR_OBJ2.BMP", 2 * 43, 0},
        {&PlayerUnitImages, 54 * 8 + 5, "ssMR_OBJ3.BMP", 5 * 43, 21 * 43},
        {&EnemyUnitImages, 33 * 8 + 1, "ssMR_OBJ3pc.BMP", 43, 0},
        {&LandShoreImages, 2, "MR_SARA.BMP", 2 * 43, 0},
        {&ExplosionImages, 14, "MR_BUM.BMP", 4 * 43, 2 * 43},
        {&SmallFlagImages, 11, "MR_MZAS.BMP", 11 * 18, 0},
        {&DamageImages, 3, "MR_STETA.BMP", 3 * 18, 0},
        {&TechIconImages, 4, "ssMR_TECH.BMP", 4 * 14, 0},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(FromSheet(c.list->Cell(c.index), c.sheet, c.left, c.top)) << c.sheet << " cell " << c.index;
}

// Each mission copies the 16 background tiles into the sea list, and the briefing's terrain set
// gives the 250 land tiles of its sheet, 25 rows of 10.
TEST_F(SpaceSpriteSheets, MissionTilesComeFromTheBackgroundAndTheTerrainSet) {
    LoadSpriteSheets();
    LoadSeaTiles();
    LoadTerrainTiles(1);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(SeaTileImages.Count(), 16);
    EXPECT_FALSE(SeaTileImages.Masked());
    EXPECT_EQ(SeaTileLightImages.Count(), 0);
    EXPECT_TRUE(FromSheet(SeaTileImages.Cell(7), "ssMR_POZ.BMP", 7 * 43, 0));
    ASSERT_EQ(LandTileImages.Count(), 250);
    EXPECT_TRUE(LandTileImages.Masked());
    for (int i : {0, 9, 10, 249})
        EXPECT_TRUE(FromSheet(LandTileImages.Cell(i), "ssMR_ZEM1.BMP", (i % 10) * 43, (i / 10) * 43)) << i;
}

// A sheet that is not there is reported by its name: the lists before it are filled, the ones
// after it stay empty; a terrain set without a sheet leaves no land tiles.
TEST_F(SpaceSpriteSheets, MissingSheetIsReportedByName) {
    TempDataRoot root;
    fs::copy(data_tree::Space + "/BMP", root.Path() / "BMP", fs::copy_options::recursive);
    fs::remove(root.Path() / "BMP/ssMR_OBJ2pc.BMP");
    UseTree(root.Path().string());
    LoadSpriteSheets();
    std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("ssMR_OBJ2pc.BMP"), std::string::npos) << messages[0];
    EXPECT_EQ(steps_.size(), 12u);
    EXPECT_EQ(PlayerUnitImages.Count(), 440);
    EXPECT_EQ(EnemyUnitImages.Count(), 16 * 8);
    EXPECT_EQ(LandShoreImages.Count(), 0);
    EXPECT_EQ(TechIconImages.Count(), 0);

    kit::Headless::ClearRecords();
    LoadTerrainTiles(99);
    messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("ssMR_ZEM99.BMP"), std::string::npos) << messages[0];
    EXPECT_EQ(LandTileImages.Count(), 0);
}

}  // namespace

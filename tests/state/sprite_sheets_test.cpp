// Cutting the sprite sheets into image lists, on sheets made here with one flat colour per cell.
#include "state/sprite_sheets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/unit_types.h"
#include "tests/support/flat_probes.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace fs = std::filesystem;
using flat::CellColour;
using flat::IsCell;

namespace {

// Tags of the sheets, the red channel of their cells.
enum Tag {
    SIM = 1,
    ZEM,
    ZASTAVE,
    OZN,
    OZN2,
    OZNpc,
    NEW,
    OBJ,
    OBJ2,
    OBJ3,
    OBJ4,
    NEWPC,
    OBJpc,
    OBJ2pc,
    OBJ3pc,
    OBJ4pc,
    ICON_NEW,
    ICON_OBJ,
    ICON_OBJ2,
    ICON_OBJ3,
    ICON_OBJ4,
    VELIKA,
    BUM,
    JUNGLE,
    MZAS,
    NANO,
    STETA,
    TECH,
    SEA0,
    SEA1,
    SEA2,
    LIGHT0,
    LIGHT1,
    LIGHT2,
    JUNGLE5,
};

// The globals a load reads, set for a test and put back afterwards.
class SheetWorld {
public:
    SheetWorld() {
        SpaceMode = 0;
        EditionIndex = 2;
        FillNavalUnitTypeTable();
        GlobalConfig.BigShipHeadingRule = {1, 1, 1};
        GlobalConfig.LightSeaTiles = {1, 1, 1};
        AppFolder = root_.Path().string();
        SpriteLoadProgress = nullptr;
    }
    ~SheetWorld() { SpriteLoadProgress = nullptr; }

    void UseTileSize(int ts) {
        TileSize = static_cast<std::uint16_t>(ts);
        const SpriteInsetSet& insets = ts == LargeTileSize ? LargeTileInsets : SmallTileInsets;
        SpriteInsetA = insets.A;
        SpriteInsetB = insets.B;
    }
    fs::path S() const { return TileSize == 42 ? B() : B() / ("str" + std::to_string(TileSize)); }
    fs::path B() const { return root_.Path() / "BMP"; }

    // Every sheet LoadSpriteSheets and LoadSeaTiles cut, at the current tile size.
    void WriteTree() const {
        const int ts = TileSize;
        flat::Blank(S() / "0.BMP", ts, ts);
        flat::Blank(S() / "0kosi.BMP", 2 * ts, 2 * ts);
        flat::Blank(S() / "0kosiMildH.BMP", 2 * ts, ts);
        flat::Blank(S() / "0kosiMildV.BMP", ts, 2 * ts);
        flat::Sheet(S() / "MR_SIM.BMP", SIM, 30, 1, ts, ts);
        flat::Sheet(S() / "MR_ZEM.BMP", ZEM, 5, 10, ts, ts);
        flat::Sheet(B() / "ZASTAVE.BMP", ZASTAVE, 8, 1, 52, 33);
        flat::Sheet(B() / "MR_OZN.BMP", OZN, 3, 17, 14, 10);
        flat::Sheet(B() / "MR_OZN2.BMP", OZN2, 3, 17, 14, 10);
        flat::Sheet(B() / "MR_OZNpc.BMP", OZNpc, 3, 17, 14, 10);
        flat::TwoCell(S() / "MR_new.BMP", NEW, ts);
        flat::TwoCell(S() / "MR_newPC.BMP", NEWPC, ts);
        const char* names[] = {"MR_OBJ", "MR_OBJ2", "MR_OBJ3", "MR_OBJ4"};
        const int rows[] = {16, 17, 12, 3};
        for (int i = 0; i < 4; ++i) {
            flat::Sheet(S() / (std::string(names[i]) + ".BMP"), OBJ + i, 8, rows[i], ts, ts);
            flat::Sheet(S() / (std::string(names[i]) + "pc.BMP"), OBJpc + i, 8, rows[i], ts, ts);
        }
        if (ts != 42) {  // the 42-pixel icons have their own copies in \BMP\ .
            flat::TwoCell(B() / "MR_new.BMP", ICON_NEW, 42);
            for (int i = 0; i < 4; ++i)
                flat::Sheet(B() / (std::string(names[i]) + ".BMP"), ICON_OBJ + i, 8, rows[i], 42, 42);
        }
        flat::Grid(B() / "VELIKA.BMP", VELIKA, 8, 6, 120, 33, 121, 34);
        flat::Sheet(S() / "MR_BUM.BMP", BUM, 5, 3, ts, ts);
        flat::Grid(S() / "jungle.BMP", JUNGLE, 6, 6, ts, ts, ts, ts);
        flat::Grid(S() / "jungle5.BMP", JUNGLE5, 6, 6, ts, ts, ts, ts);
        flat::Sheet(B() / "MR_MZAS.BMP", MZAS, 8, 1, 18, 13);
        flat::Sheet(B() / "MR_nanoZas.BMP", NANO, 8, 1, SpriteInsetA, SpriteInsetB);
        flat::Sheet(B() / "MR_STETA.BMP", STETA, 4, 1, 17, 17);
        flat::Sheet(B() / "ssMR_TECH.BMP", TECH, 5, 1, 13, 15);
        for (int light = 0; light < 2; ++light) {
            const std::string base = light ? "MR_pozMore_light" : "MR_pozMore";
            const int tag = light ? LIGHT0 : SEA0;
            flat::Sheet(S() / (base + "0.BMP"), tag, 7, 1, ts, ts);
            flat::Grid(S() / (base + "1.BMP"), tag + 1, 3, 3, ts, ts, ts, ts);
            flat::Grid(S() / (base + "2.BMP"), tag + 2, 6, 6, ts, ts, ts, ts);
        }
    }

    static std::vector<std::string> Messages() { return kit::Headless::RecordsOf("messagebox"); }

private:
    TempDataRoot root_;
    HeadlessScope headless_;
    StateScope state_;
};

class SpriteSheetsTest : public ::testing::Test, public SheetWorld {};

// One tree of the given tile size, loaded once for the whole suite; the tests read the lists.
template <int TS>
class LoadedSheets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world_ = new SheetWorld;
        world_->UseTileSize(TS);
        world_->WriteTree();
        steps_ = new std::vector<int>;
        SpriteLoadProgress = [](int step) { steps_->push_back(step); };
        LoadSpriteSheets();
        messages_ = new std::vector<std::string>(SheetWorld::Messages());
    }
    static void TearDownTestSuite() {
        delete world_;
        delete steps_;
        delete messages_;
    }
    void SetUp() override { ASSERT_TRUE(messages_->empty()) << messages_->front(); }

    static inline SheetWorld* world_ = nullptr;
    static inline std::vector<int>* steps_ = nullptr;
    static inline std::vector<std::string>* messages_ = nullptr;
};

using LoadedAt42 = LoadedSheets<42>;
using LoadedAt64 = LoadedSheets<64>;

struct ListExpectation {
    const char* name;
    const kit::ImageList* list;
    int count;
    bool masked;
};

// Every list gets its number of cells, only the masked lists key white out, and the progress
// bar is stepped 16 times.
void ExpectEveryList(int ts, const std::vector<int>& steps) {
    std::vector<int> oneToSixteen;
    for (int i = 1; i <= 16; ++i) oneToSixteen.push_back(i);
    EXPECT_EQ(steps, oneToSixteen);

    const ListExpectation lists[] = {
        {"Symbol", &SymbolImages, 30, true},
        {"LandTile", &LandTileImages, 50, true},
        {"Flag", &FlagImages, 8, false},
        {"Marker", &MarkerImages, 51, false},
        {"Marker2", &MarkerImages2, 51, false},
        {"EnemyMarker", &EnemyMarkerImages, 51, false},
        {"TurnFrame0", &TurnFrameImages[0], 72, true},
        {"TurnFrame1", &TurnFrameImages[1], 72, true},
        {"TurnFrame2", &TurnFrameImages[2], 72, true},
        {"PlayerUnit", &PlayerUnitImages, 480, true},
        {"UnitIcon", &UnitIconImages, 480, true},
        {"EnemyUnit", &EnemyUnitImages, 480, true},
        {"NewUnit", &NewUnitImages, 144, true},
        {"NewEnemyUnit", &NewEnemyUnitImages, 144, true},
        {"LargeUnit", &LargeUnitImages, 42, false},
        {"Explosion", &ExplosionImages, ts == 64 ? 15 : 10, true},
        {"Jungle", &JungleImages, 36, false},
        {"SmallFlag", &SmallFlagImages, 8, false},
        {"TinyFlag", &TinyFlagImages, 8, false},
        {"Damage", &DamageImages, 4, false},
        {"TechIcon", &TechIconImages, 5, false},
    };
    for (const ListExpectation& e : lists) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(e.list->Count(), e.count);
        EXPECT_EQ(e.list->Masked(), e.masked);
        // Drawn over red, the white pixel at (1, 1) of every cell shows red only in masked lists.
        kit::Bitmap target(e.list->Width(), e.list->Height(), kit::colors::Red);
        e.list->Draw(target, 0, 0, e.count - 1);
        EXPECT_EQ(target.GetPixel(1, 1), e.masked ? kit::colors::Red : kit::colors::White);
        EXPECT_NE(target.GetPixel(0, 0), kit::colors::Red);
    }
    EXPECT_EQ(TinyFlagImages.Width(), ts == 64 ? 12 : 11);
    EXPECT_EQ(UnitIconImages.Width(), 42);
    EXPECT_EQ(TextureBrush.Width(), ts);
    EXPECT_EQ(CornerPieceImages.Count(), 0);
}

TEST_F(LoadedAt42, EveryListHasItsCountAndMasking) { ExpectEveryList(42, *steps_); }
TEST_F(LoadedAt64, EveryListHasItsCountAndMasking) { ExpectEveryList(64, *steps_); }

TEST_F(LoadedAt42, CellsComeInRowOrderAtTheSeparatorPitch) {
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(IsCell(SymbolImages.Cell(i), CellColour(SIM, 0, i))) << i;
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(IsCell(LandTileImages.Cell(i), CellColour(ZEM, i / 5, i % 5))) << i;
    for (int i = 0; i < 51; ++i) EXPECT_TRUE(IsCell(EnemyMarkerImages.Cell(i), CellColour(OZNpc, i / 3, i % 3))) << i;
    EXPECT_TRUE(IsCell(FlagImages.Cell(7), CellColour(ZASTAVE, 0, 7)));
    EXPECT_TRUE(IsCell(TinyFlagImages.Cell(7), CellColour(NANO, 0, 7)));
    EXPECT_TRUE(IsCell(TechIconImages.Cell(4), CellColour(TECH, 0, 4)));
    EXPECT_TRUE(IsCell(ExplosionImages.Cell(7), CellColour(BUM, 1, 2)));
    // The start-up ground texture has no separators.
    for (int i = 0; i < 36; ++i) EXPECT_TRUE(IsCell(JungleImages.Cell(i), CellColour(JUNGLE, i / 6, i % 6))) << i;
}

// Picture rows 0..44 come from MR_OBJ..MR_OBJ3 unless a two-cell type draws them, 45..56 from the
// two-cell sheet alone, 57..59 from MR_OBJ4.
TEST_F(LoadedAt64, PictureRowsFollowTheTwoCellRule) {
    const int mainHalf[8][2] = {{3, 0}, {7, 1}, {1, 1}, {8, 1}, {2, 1}, {10, 0}, {0, 0}, {5, 0}};
    const int companion[8][2] = {{2, 0}, {6, 0}, {1, 0}, {9, 0}, {3, 1}, {11, 1}, {0, 1}, {4, 1}};
    struct Row {
        int pictureRow;
        int sheetTag;    // 0: the two-cell sheet
        int sheetRow;    // plain rows: row of the object sheet
        int twoCellRow;  // two-cell rows: CompanionRow - 100
        bool companionHalf;
    };
    const Row rows[] = {
        {0, 0, 0, 12, false},                             // type 76, companion row 112: not the battleship's halves
        {1, 0, 0, 12, true},      {2, 0, 0, 2, false},    // type 63, companion row 102
        {3, 0, 0, 2, true},       {7, OBJ, 7, 0, false},  // the fighter
        {16, 0, 0, 8, false},                             // type 50 opens MR_OBJ2
        {17, 0, 0, 8, true},      {20, OBJ2, 4, 0, false}, {33, OBJ3, 0, 0, false},
        {44, OBJ3, 11, 0, false}, {45, 0, 0, 5, false},  // type 58, companion row 105
        {55, 0, 0, 4, false},                            // type 78 takes picture row 55, companion row 104
        {56, 0, 0, 4, true},      {57, OBJ4, 0, 0, false}, {59, OBJ4, 2, 0, false},
    };
    for (const Row& r : rows)
        for (int h = 0; h < 8; ++h) {
            SCOPED_TRACE("picture row " + std::to_string(r.pictureRow) + " heading " + std::to_string(h));
            const int index = r.pictureRow * 8 + h;
            if (r.sheetTag) {
                EXPECT_TRUE(IsCell(PlayerUnitImages.Cell(index), CellColour(r.sheetTag, r.sheetRow, h)));
                EXPECT_TRUE(IsCell(EnemyUnitImages.Cell(index), CellColour(r.sheetTag - OBJ + OBJpc, r.sheetRow, h)));
                EXPECT_TRUE(IsCell(UnitIconImages.Cell(index), CellColour(r.sheetTag - OBJ + ICON_OBJ, r.sheetRow, h)));
            } else {
                const int(*t)[2] = r.companionHalf ? companion : mainHalf;
                const int a = t[h][0], subRow = 2 * r.twoCellRow + t[h][1];
                EXPECT_TRUE(IsCell(PlayerUnitImages.Cell(index), CellColour(NEW, subRow, a)));
                EXPECT_TRUE(IsCell(EnemyUnitImages.Cell(index), CellColour(NEWPC, subRow, a)));
                EXPECT_TRUE(IsCell(UnitIconImages.Cell(index), CellColour(ICON_NEW, subRow, a)));
            }
        }
}

// A named type below 78 whose picture row is 78's minus one wins the search for row 55; it is no
// two-cell type, so the late row adds nothing and MR_OBJ4 moves up a row.
TEST_F(SpriteSheetsTest, LowerTypeOneRowAboveWinsTheSearch) {
    UseTileSize(42);
    WriteTree();
    UnitTypes[75].TypeCode = "ZZ";
    UnitTypes[75].PictureRow = 54;
    LoadSpriteSheets();
    ASSERT_TRUE(Messages().empty());
    ASSERT_EQ(PlayerUnitImages.Count(), 472);
    EXPECT_TRUE(IsCell(PlayerUnitImages.Cell(54 * 8 + 0), CellColour(NEW, 2 * 17 + 0, 2)));  // type 71's companion
    EXPECT_TRUE(IsCell(PlayerUnitImages.Cell(55 * 8 + 0), CellColour(NEW, 2 * 4 + 0, 2)));   // 78's companion
    EXPECT_TRUE(IsCell(PlayerUnitImages.Cell(56 * 8 + 3), CellColour(OBJ4, 0, 3)));
}

TEST_F(LoadedAt42, TurnFramesAndCornerPiecesComeFromTheirBlocks) {
    for (int r : {0, 5, 17}) {
        SCOPED_TRACE("two-cell row " + std::to_string(r));
        for (int f = 0; f < 4; ++f) {
            const kit::Bitmap& frame = TurnFrameImages[0].Cell(r * 4 + f);
            EXPECT_EQ(frame.GetPixel(0, 0), CellColour(NEW, 2 * r, 2 * f + 4));
            EXPECT_EQ(frame.GetPixel(83, 83), CellColour(NEW, 2 * r + 1, 2 * f + 5));
        }
        // Horizontal halves of blocks 6 and 8, vertical halves of blocks 7 and 9.
        const int horizontal[4][2] = {{0, 12}, {1, 12}, {0, 16}, {1, 16}};
        const int vertical[4] = {14, 15, 18, 19};
        for (int m = 0; m < 4; ++m) {
            const kit::Bitmap& h = TurnFrameImages[1].Cell(r * 4 + m);
            EXPECT_EQ(h.GetPixel(0, 0), CellColour(NEW, 2 * r + horizontal[m][0], horizontal[m][1]));
            EXPECT_EQ(h.GetPixel(83, 41), CellColour(NEW, 2 * r + horizontal[m][0], horizontal[m][1] + 1));
            const kit::Bitmap& v = TurnFrameImages[2].Cell(r * 4 + m);
            EXPECT_EQ(v.GetPixel(0, 0), CellColour(NEW, 2 * r, vertical[m]));
            EXPECT_EQ(v.GetPixel(41, 83), CellColour(NEW, 2 * r + 1, vertical[m]));
        }
        const int pieces[2][4][2] = {{{9, 1}, {10, 1}, {4, 0}, {7, 0}}, {{5, 1}, {6, 1}, {8, 0}, {11, 0}}};
        for (int k = 0; k < 2; ++k)
            for (int q = 0; q < 4; ++q) {
                const int index = r * 8 + k * 4 + q;
                const kit::Color c = CellColour(NEW, 2 * r + pieces[k][q][1], pieces[k][q][0]);
                EXPECT_TRUE(IsCell(NewUnitImages.Cell(index), c)) << index;
                EXPECT_TRUE(IsCell(NewEnemyUnitImages.Cell(index), CellColour(NEWPC, c.g, c.b))) << index;
            }
    }
}

// Column by column in each band: three pictures under each other, eight columns, then six.
TEST_F(LoadedAt42, LargePicturesGoDownEachColumnFirst) {
    const struct {
        int index, row, column;
    } cases[] = {{0, 0, 0},  {1, 1, 0},  {2, 2, 0},  {3, 0, 1}, {23, 2, 7},
                 {24, 3, 0}, {26, 5, 0}, {27, 3, 1}, {41, 5, 5}};
    for (const auto& c : cases)
        EXPECT_TRUE(IsCell(LargeUnitImages.Cell(c.index), CellColour(VELIKA, c.row, c.column))) << c.index;
}

// A missing or short sheet is reported by name; the lists before it are filled, the ones after
// it stay empty, and the progress bar stops where the sheet was reached.
TEST_F(SpriteSheetsTest, BadSheetIsReportedAndStopsTheLoad) {
    UseTileSize(42);
    const struct {
        const char* file;
        bool shortSheet;
        int steps;
        int playerImages;
    } cases[] = {
        {"MR_ZEM.BMP", true, 2, 0},
        {"MR_OBJ2.BMP", false, 6, 16 * 8},
        {"VELIKA.BMP", false, 14, 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WriteTree();
        kit::Headless::ClearRecords();
        if (c.shortSheet)
            flat::Sheet(B() / c.file, ZEM, 5, 4, 42, 42);
        else
            fs::remove(B() / c.file);
        int steps = 0;
        SpriteLoadProgress = [&steps](int) { ++steps; };
        LoadSpriteSheets();
        const std::vector<std::string> messages = Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(c.file), std::string::npos) << messages[0];
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(SymbolImages.Count(), 30);
        EXPECT_EQ(PlayerUnitImages.Count(), c.playerImages);
        EXPECT_EQ(LargeUnitImages.Count(), 0);
        EXPECT_EQ(ExplosionImages.Count(), 0);
        EXPECT_EQ(NewEnemyUnitImages.Count(), 0);
    }
}

TEST_F(SpriteSheetsTest, FoldersFollowTheTileSize) {
    AppFolder = "/data";
    const struct {
        int ts;
        const char* sprites;
    } cases[] = {{42, "/data\\BMP\\"}, {54, "/data\\BMP\\str54\\"}, {64, "/data\\BMP\\str64\\"}};
    for (const auto& c : cases) {
        TileSize = static_cast<std::uint16_t>(c.ts);
        SetSpriteFolders();
        EXPECT_EQ(SpriteFolder, c.sprites);
        EXPECT_EQ(BitmapFolder, "/data\\BMP\\");
    }
}

TEST_F(SpriteSheetsTest, SeaTilesJoinThreeSheetsAndTheirLightTwins) {
    UseTileSize(42);
    WriteTree();
    SetSpriteFolders();
    LoadSeaTiles();
    ASSERT_TRUE(Messages().empty());
    for (const auto& [list, tag] :
         {std::pair{&SeaTileImages, int(SEA0)}, std::pair{&SeaTileLightImages, int(LIGHT0)}}) {
        ASSERT_EQ(list->Count(), 52);
        EXPECT_FALSE(list->Masked());
        for (int i = 0; i < 7; ++i) EXPECT_TRUE(IsCell(list->Cell(i), CellColour(tag, 0, i))) << i;
        for (int i = 0; i < 9; ++i) EXPECT_TRUE(IsCell(list->Cell(7 + i), CellColour(tag + 1, i / 3, i % 3))) << i;
        for (int i = 0; i < 36; ++i) EXPECT_TRUE(IsCell(list->Cell(16 + i), CellColour(tag + 2, i / 6, i % 6))) << i;
    }
    GlobalConfig.LightSeaTiles = {1, 1, 0};
    LoadSeaTiles();
    EXPECT_EQ(SeaTileImages.Count(), 52);
    EXPECT_EQ(SeaTileLightImages.Count(), 0);
}

TEST_F(SpriteSheetsTest, JungleTilesOfAMissionReplaceTheStartUpSet) {
    UseTileSize(42);
    WriteTree();
    SetSpriteFolders();
    LoadJungleTiles("");
    LoadJungleTiles("5");
    ASSERT_TRUE(Messages().empty());
    ASSERT_EQ(JungleImages.Count(), 36);
    for (int i = 0; i < 36; ++i) EXPECT_TRUE(IsCell(JungleImages.Cell(i), CellColour(JUNGLE5, i / 6, i % 6))) << i;
    // A set without a sheet is reported and the tiles stay.
    LoadJungleTiles("7");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("jungle7.BMP"), std::string::npos);
    ASSERT_EQ(JungleImages.Count(), 36);
    EXPECT_TRUE(IsCell(JungleImages.Cell(0), CellColour(JUNGLE5, 0, 0)));
}

// A mission over the same sheets (same path, size and modification time) takes the sea and
// jungle tiles cut before; a sheet with a later time, or a new sprite load, reads them again.
TEST_F(SpriteSheetsTest, SeaAndJungleTilesAreKeptUntilTheirSheetsChange) {
    UseTileSize(42);
    WriteTree();
    SetSpriteFolders();
    const fs::path sea = S() / "MR_pozMore0.BMP", jungle = S() / "jungle5.BMP";
    // Each sheet rewritten with another tag's colours, its stamp kept or moved later.
    const auto rewrite = [&](int seaTag, int jungleTag, bool later) {
        for (const fs::path& p : {sea, jungle}) {
            const fs::file_time_type t = fs::last_write_time(p);
            if (p == sea)
                flat::Sheet(p, seaTag, 7, 1, 42, 42);
            else
                flat::Grid(p, jungleTag, 6, 6, 42, 42, 42, 42);
            fs::last_write_time(p, later ? t + std::chrono::seconds(2) : t);
        }
    };
    const auto shows = [](int seaTag, int jungleTag) {
        return IsCell(SeaTileImages.Cell(0), CellColour(seaTag, 0, 0)) &&
               IsCell(JungleImages.Cell(0), CellColour(jungleTag, 0, 0));
    };
    LoadSeaTiles();
    LoadJungleTiles("5");
    ASSERT_TRUE(shows(SEA0, JUNGLE5));

    rewrite(LIGHT1, JUNGLE, false);
    // What another painter did to the lists meanwhile does not stay: the kept copy comes back.
    SeaTileImages.Clear();
    JungleImages.Clear();
    LoadSeaTiles();
    LoadJungleTiles("5");
    EXPECT_TRUE(shows(SEA0, JUNGLE5)) << "behind the same stamps";
    EXPECT_EQ(SeaTileLightImages.Count(), 52);

    rewrite(LIGHT1, JUNGLE, true);
    LoadSeaTiles();
    LoadJungleTiles("5");
    EXPECT_TRUE(shows(LIGHT1, JUNGLE)) << "with later times";

    rewrite(SEA0, JUNGLE5, false);
    LoadSpriteSheets();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    LoadSeaTiles();
    LoadJungleTiles("5");
    EXPECT_TRUE(shows(SEA0, JUNGLE5)) << "after a new sprite load";
}

TEST_F(SpriteSheetsTest, ViewBitmapsFitTheViewAndPaintRed) {
    UseTileSize(64);
    ViewCols = 12;
    ViewRows = 9;
    CreateViewBitmaps();
    EXPECT_EQ(ViewBuffer.Width(), 768);
    EXPECT_EQ(ViewBuffer.Height(), 576);
    EXPECT_EQ(CellBitmap.Width(), 64);
    EXPECT_EQ(CellBitmap.Height(), 64);
    EXPECT_EQ(CellBitmap.GetCanvas().brush.color, kit::colors::Red);
    EXPECT_EQ(SmallCellBitmap.Width(), 42);
    EXPECT_EQ(SmallCellBitmap.GetCanvas().brush.color, kit::colors::Red);
    ViewCols = ViewRows = 0;
}

}  // namespace

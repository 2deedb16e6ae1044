// Painter probes on a small map: every image list holds flat-colour cells (tests/support), so
// the colour of a pixel tells which cell of which list was drawn there.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "battle/corner_pieces.h"
#include "battle/view/composed_cells.h"
#include "battle/view/painter_internals.h"
#include "battle/view/space_sprites.h"
#include "battle/view/view_marks.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/unit_creation.h"
#include "state/unit_types.h"
#include "tests/support/flat_probes.h"
#include "tests/support/state_scope.h"

namespace {

using kit::Color;

enum ListNo {
    kSea = 1,
    kSeaLight,
    kSymbol,
    kLand,
    kTexture,
    kLabel,
    kSmallFlag,
    kEnemyMarker,
    kMarker,
    kMarker2,
    kTinyFlag,
    kPlayerUnit,
    kEnemyUnit,
    kNewUnit,
    kNewEnemyUnit,
    kJungle,
    kCornerPiece
};

using flat::FillFlat;
using flat::Flat;
using flat::Partial;

Color Px(int x, int y) { return CellBitmap.GetPixel(x, y); }

Color Mix25(Color c, Color blend) {
    auto m = [](int a, int b) { return static_cast<std::uint8_t>((3 * a + b + 2) / 4); };
    return Color(m(c.r, blend.r), m(c.g, blend.g), m(c.b, blend.b));
}
Color Mix50(Color c, Color blend) {
    auto m = [](int a, int b) { return static_cast<std::uint8_t>((a + b + 1) / 2); };
    return Color(m(c.r, blend.r), m(c.g, blend.g), m(c.b, blend.b));
}

class PainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        EditionIndex = 2;
        FillNavalUnitTypeTable();
        Use(54);
        MapCells.Fill({});
        OverlayMap.Fill({});
        MapLayers.Fill({});
        UnitObjects.Fill(UnitObject{});
        CurrentMission = ScenarioRecord{};
        GlobalConfig.LightSeaTiles = {0, 0, 0};
        GlobalConfig.NoSymbolOverlay = 0;
        PlayerNation = 1;
        EnemyNation = 3;
        ScrollX = ScrollY = 0;
        MapCols = MapRows = 20;
        MapViewMarks.Clear();
        StrategicViewShown = nullptr;
    }
    void TearDown() override {
        EKRCanvas = nullptr;
        StrategicViewShown = nullptr;
        MapViewMarks.Clear();
    }

    // Lists, view bitmaps and insets for a cell size.
    void Use(int ts) {
        TileSize = static_cast<std::uint16_t>(ts);
        const SpriteInsetSet& insets = ts == LargeTileSize ? LargeTileInsets : SmallTileInsets;
        SpriteInsetA = insets.A;
        SpriteInsetB = insets.B;
        SpriteInsetC = insets.C;
        SpriteInsetD = insets.D;
        FillFlat(SeaTileImages, kSea, ts, ts, false, 52);
        FillFlat(SeaTileLightImages, kSeaLight, ts, ts, false, 52);
        FillFlat(SymbolImages, kSymbol, ts, ts, true, 30);
        FillFlat(LandTileImages, kLand, ts, ts, true, 50);
        FillFlat(TextureImages, kTexture, ts, ts, true, 36);
        FillFlat(GeoLabelImages, kLabel, ts, ts, true, 10);
        FillFlat(SmallFlagImages, kSmallFlag, 18, 13, false, 8);
        FillFlat(EnemyMarkerImages, kEnemyMarker, 14, 10, false, 51);
        FillFlat(MarkerImages, kMarker, 14, 10, false, 51);
        FillFlat(MarkerImages2, kMarker2, 14, 10, false, 51);
        FillFlat(TinyFlagImages, kTinyFlag, SpriteInsetA, SpriteInsetB, false, 8);
        FillFlat(PlayerUnitImages, kPlayerUnit, ts, ts, true, 480);
        FillFlat(EnemyUnitImages, kEnemyUnit, ts, ts, true, 480);
        FillFlat(NewUnitImages, kNewUnit, ts, ts, true, 144);
        FillFlat(NewEnemyUnitImages, kNewEnemyUnit, ts, ts, true, 144);
        FillFlat(JungleImages, kJungle, ts, ts, false, 36);
        CornerPieceImages = kit::ImageList(ts, ts, true);
        CellBitmap = kit::Bitmap(ts, ts);
        CellBitmap.GetCanvas().brush.color = kit::colors::Red;
        TextureBrush = kit::Bitmap(ts, ts);
        ekr_ = kit::Bitmap(10 * ts, 10 * ts, kit::colors::Black);
        EKRCanvas = &ekr_.GetCanvas();
    }

    UnitObject& Place(UnitId id, int type, int x, int y, int heading, bool visible = true) {
        UnitObject& u = UnitObjects[id];
        u.TypeId = static_cast<std::uint8_t>(type);
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Heading = static_cast<std::uint8_t>(heading);
        u.PictureRow = UnitTypes[type].PictureRow;
        u.PieceRow = 2;
        u.Visible = visible ? 1 : 0;
        u.Armour = UnitTypes[type].TypeArmour;
        MapCells[x][y] = id;
        return u;
    }

    // A diagonal two-cell ship of type t: main cell (5, 5), heading 1, companion at (4, 4).
    void PlaceDiagonalShip(UnitId id, int type = 50, bool visible = true) {
        Place(id, type, 5, 5, 1, visible);
        Place(static_cast<UnitId>(id + CompanionOffset), type, 4, 4, 1, visible);
    }

    Color Ekr(int cx, int cy, int dx, int dy) const {
        return ekr_.GetPixel((cx - 1) * TileSize + dx, (cy - 1) * TileSize + dy);
    }

    kit::Bitmap ekr_;

private:
    StateScope state_;
};

// ---- map cell painter ----

TEST_F(PainterTest, SeaTileIndexFollowsTheWavePeriods) {
    struct Case {
        int style, x, y, mode, index;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 7},  {1, 4, 1, 0, 7},  {1, 2, 1, 0, 8}, {1, 1, 2, 0, 10}, {1, 3, 3, 0, 15}, {2, 1, 1, 0, 16},
        {2, 7, 7, 0, 16}, {2, 6, 6, 0, 51}, {0, 3, 5, 0, 5}, {1, 2, 1, 1, 5},  {2, 2, 2, 1, 5},
    };
    for (const Case& c : cases) {
        CurrentMission.SeaStyle = static_cast<std::uint8_t>(c.style);
        EXPECT_EQ(SeaTileIndex(c.x, c.y, c.mode), c.index) << c.style << " " << c.x << "," << c.y;
    }
}

TEST_F(PainterTest, ResultFlagsWhatBeyondSeaAndShadingWasDrawn) {
    struct Case {
        MapCellCode code;
        int label, grid, mode;
        std::uint16_t result;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},    {0, 0, 11, 0, 1},   {0, 903, 0, 0, 1},  {10, 0, 0, 0, 0},    {20, 0, 0, 1, 0},
        {50, 0, 0, 0, 0},   {3700, 0, 0, 0, 1}, {5500, 0, 0, 0, 1}, {37000, 0, 0, 0, 1}, {57100, 0, 0, 0, 1},
        {1200, 0, 0, 0, 1}, {3705, 0, 0, 0, 0}, {10, 0, 20, 1, 1},
    };
    for (const Case& c : cases) {
        MapLayers[3][3][3] = static_cast<std::uint16_t>(c.label);
        MapLayers[4][3][3] = static_cast<std::uint16_t>(c.grid);
        EXPECT_EQ(DrawMapPosition(c.code, 3, 3, static_cast<std::uint8_t>(c.mode)), c.result) << c.code;
    }
}

TEST_F(PainterTest, AnInvalidCountDigitDrawsOnlyTheSeaTile) {
    MapLayers[4][3][3] = 11;
    DrawMapPosition(3706, 3, 3, 0);
    EXPECT_EQ(CellBitmap, kit::Bitmap(54, 54, Flat(kSea, 5)));
}

TEST_F(PainterTest, PortsShowTheirSidesFlag) {
    struct Case {
        MapCellCode code;
        int symbol, flag;
    };
    const Case cases[] = {{3700, 0, 0}, {3800, 1, 2}, {3900, 2, 0}, {4000, 3, 2}};
    for (const Case& c : cases) {
        DrawMapPosition(c.code, 2, 2, 0);
        EXPECT_EQ(Px(5, 5), Flat(kSymbol, c.symbol)) << c.code;
        EXPECT_EQ(Px(12, 12), Flat(kSmallFlag, c.flag)) << c.code;
        EXPECT_EQ(Px(28, 23), Flat(kSymbol, c.symbol)) << c.code;  // past the 18 x 13 flag
    }
    DrawMapPosition(4100, 2, 2, 0);  // other objects carry no flag
    EXPECT_EQ(Px(12, 12), Flat(kSymbol, 4));

    Use(42);
    DrawMapPosition(3800, 2, 2, 0);
    EXPECT_EQ(Px(0, 0), Flat(kSmallFlag, 2));
    EXPECT_EQ(Px(20, 20), Flat(kSymbol, 1));
}

TEST_F(PainterTest, LastSeenMarkersShowTheShipsMarker) {
    EXPECT_EQ(MapObjectSprite(55).Symbol, 11);
    EXPECT_EQ(MapObjectSprite(55).Type, 50);
    EXPECT_EQ(MapObjectSprite(76).Type, 74);
    EXPECT_EQ(MapObjectSprite(43).Symbol, 0);
    EXPECT_EQ(MapObjectSprite(77).Type, 0);

    DrawMapPosition(5500, 2, 2, 0);
    EXPECT_EQ(Px(5, 5), Flat(kSymbol, 10));
    EXPECT_EQ(Px(26, 38), Flat(kEnemyMarker, UnitTypes[50].MapSpriteRow));
    EXPECT_EQ(Px(39, 47), Flat(kEnemyMarker, UnitTypes[50].MapSpriteRow));
    EXPECT_EQ(Px(40, 48), Flat(kSymbol, 10));

    DrawMapPosition(4400, 2, 2, 0);
    EXPECT_EQ(Px(5, 5), Flat(kSymbol, 7));
    EXPECT_EQ(Px(30, 40), Flat(kEnemyMarker, UnitTypes[2].MapSpriteRow));
}

TEST_F(PainterTest, GridMarksByViewAndSeaStyle) {
    // Minor mark 17: a stripe down the left edge; major mark 21 fills the cell.
    Partial(SymbolImages, 17, Flat(kSymbol, 17), kit::Rect{0, 0, 2, 54});
    MapLayers[4][3][3] = 21;  // major 2 -> SymbolImages[21], minor 1 -> SymbolImages[17]
    const GridMarkSymbols g = SplitTensOnes(21, 0);
    EXPECT_EQ(g.Major, 21);
    EXPECT_EQ(g.Minor, 17);

    DrawMapPosition(0, 3, 3, 0);
    EXPECT_EQ(Px(0, 10), Flat(kSymbol, 17));
    EXPECT_EQ(Px(30, 30), Flat(kSymbol, 21));
    EXPECT_EQ(Px(53, 53), Flat(kSymbol, 21));

    // The strategic view: no minor mark, the major one a pixel up and left.
    DrawMapPosition(0, 3, 3, 1);
    EXPECT_EQ(Px(0, 10), Flat(kSymbol, 21));
    EXPECT_EQ(Px(52, 52), Flat(kSymbol, 21));
    EXPECT_EQ(Px(53, 53), Flat(kSea, 5));

    // Wave seas hide the minor lines.
    CurrentMission.SeaStyle = 2;
    EXPECT_EQ(SplitTensOnes(21, 0).Minor, 0);
    EXPECT_EQ(SplitTensOnes(1, 0).Major, 0);
}

// A light veil over `under`: lighter, but nearer to it than to white, so what lies beneath
// still shows.
bool Veiled(Color c, Color under) {
    auto ch = [](int v, int u) { return v >= u && 2 * (v - u) < 255 - u; };
    return !(c == under) && ch(c.r, under.r) && ch(c.g, under.g) && ch(c.b, under.b);
}
int Brightness(Color c) { return c.r + c.g + c.b; }
// The reach's edge reads gold, the coverage's edge pale.
bool GoldEdge(Color c) { return c.r >= 200 && c.g >= 150 && c.b <= 120; }
bool PaleEdge(Color c) { return c.r >= 200 && c.g >= 200 && c.b >= 200; }

TEST_F(PainterTest, CoverageShadingWithAndWithoutLightSea) {
    // Land tile 0 covers the left half; the right half shows what lies under it.
    Partial(LandTileImages, 0, Flat(kLand, 0), kit::Rect{0, 0, 27, 54});
    DrawMapPosition(37030, 3, 3, 0);  // plain land, radar and anti-air coverage
    EXPECT_TRUE(Veiled(Px(40, 20), Flat(kSea, 5)));
    EXPECT_TRUE(Veiled(Px(10, 20), Flat(kLand, 0)));

    GlobalConfig.LightSeaTiles[EditionIndex] = 1;
    DrawMapPosition(37030, 3, 3, 0);
    EXPECT_EQ(Px(40, 20), Flat(kSeaLight, 5));
    EXPECT_EQ(Px(10, 20), Mix25(Flat(kLand, 0), kit::colors::Gray));

    // Sea with radar and sonar: the light tile and the veil over it.
    DrawMapPosition(20, 3, 3, 0);
    EXPECT_TRUE(Veiled(Px(40, 20), Flat(kSeaLight, 5)));
    GlobalConfig.NoSymbolOverlay = 1;
    DrawMapPosition(20, 3, 3, 0);
    EXPECT_EQ(Px(40, 20), Flat(kSeaLight, 5));
    // The strategic view never uses the light tiles.
    DrawMapPosition(20, 3, 3, 1);
    EXPECT_TRUE(Veiled(Px(40, 20), Flat(kSea, 5)));
}

TEST_F(PainterTest, AReachAndACoverageAreATintWithAnEdgeWhereTheAreaEnds) {
    // The reach: a 3 x 3 block at (3..5, 3..5) without its corner (5, 5); radar coverage on
    // (3, 8) and (4, 8); radar over land at (6, 8) (hidden) and anti-air over land at (7, 8).
    for (int x = 3; x <= 5; ++x)
        for (int y = 3; y <= 5; ++y) MapCells[x][y] = 50;
    MapCells[5][5] = 0;
    MapCells[3][8] = MapCells[4][8] = 10;
    MapCells[6][8] = 37010;
    MapCells[7][8] = 37030;
    for (int ts : {LargeTileSize, SmallTileSize}) {
        Use(ts);
        const int mid = ts / 2, last = ts - 1;
        const Color sea = Flat(kSea, 5);
        auto draw = [](int x, int y) {
            DrawMapPosition(MapCells[x][y], static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
        };

        draw(3, 3);  // the reach's north-west corner
        const Color inside = Px(mid, mid);
        EXPECT_TRUE(Veiled(inside, sea)) << ts;
        EXPECT_TRUE(GoldEdge(Px(mid, 1))) << ts;                      // the north edge
        EXPECT_TRUE(GoldEdge(Px(1, mid))) << ts;                      // the west edge
        EXPECT_LT(Brightness(Px(mid, 0)), Brightness(inside)) << ts;  // its dark rim
        EXPECT_EQ(Px(last, mid), inside) << ts;                       // the east neighbour is inside: no edge
        EXPECT_EQ(Px(mid, last), inside) << ts;

        draw(4, 4);  // the middle: only the inner corner toward the missing (5, 5)
        EXPECT_EQ(Px(mid, 0), inside) << ts;
        EXPECT_EQ(Px(last, mid), inside) << ts;
        EXPECT_TRUE(GoldEdge(Px(last - 1, last - 1))) << ts;

        draw(5, 4);  // above the missing corner: edges east and south
        EXPECT_TRUE(GoldEdge(Px(mid, last - 1))) << ts;
        EXPECT_TRUE(GoldEdge(Px(last - 1, mid))) << ts;

        draw(6, 3);  // outside: the sea as it is
        EXPECT_EQ(CellBitmap, kit::Bitmap(ts, ts, sea)) << ts;

        draw(3, 8);  // coverage: a paler veil, a pale edge on three sides
        const Color covered = Px(mid, mid);
        EXPECT_TRUE(Veiled(covered, sea)) << ts;
        EXPECT_LT(Brightness(covered), Brightness(inside)) << ts;
        EXPECT_TRUE(PaleEdge(Px(mid, 1))) << ts;
        EXPECT_TRUE(PaleEdge(Px(1, mid))) << ts;
        EXPECT_EQ(Px(last, mid), covered) << ts;

        draw(6, 8);
        EXPECT_EQ(Px(mid, mid), Flat(kLand, 0)) << ts;
        draw(7, 8);
        EXPECT_TRUE(Veiled(Px(mid, mid), Flat(kLand, 0))) << ts;
        EXPECT_TRUE(PaleEdge(Px(mid, 1))) << ts;
    }
}

TEST_F(PainterTest, TerrainTilesByFamily) {
    struct Case {
        MapCellCode code;
        Color top;
    };
    const Case cases[] = {
        {1200, Flat(kTexture, 11)},  // family 0 texture class 12
        {37000, Flat(kLand, 0)},     // plain land, family 10
        {40700, Flat(kLand, 1)},     // plain land, family 11
        {37500, Flat(kTexture, 4)},  // family 10 texture class 375
        {57100, Flat(kLand, 21)},    // land by number: class 571
    };
    for (const Case& c : cases) {
        DrawMapPosition(c.code, 3, 3, 0);
        EXPECT_EQ(Px(20, 20), c.top) << c.code;
    }
    // Under a texture of a land family lies LandTileImages[family - 8].
    Partial(TextureImages, 4, Flat(kTexture, 4), kit::Rect{0, 0, 10, 10});
    DrawMapPosition(37500, 3, 3, 0);
    EXPECT_EQ(Px(20, 20), Flat(kLand, 2));
}

TEST_F(PainterTest, TheReachLeavesThePenAsItFoundIt) {
    kit::Canvas& cv = CellBitmap.GetCanvas();
    cv.pen.color = kit::colors::Blue;
    DrawMapPosition(50, 3, 3, 0);
    EXPECT_EQ(cv.pen.color, kit::colors::Blue);
}

TEST_F(PainterTest, GroundTextureShowsThroughTheGreenOfLandTiles) {
    CurrentMission.LandStyle = 1;
    Partial(LandTileImages, 0, kit::colors::Green, kit::Rect{0, 0, 27, 54});
    kit::Bitmap half(54, 54, Flat(kLand, 0));
    for (int y = 0; y < 54; ++y)
        for (int x = 0; x < 27; ++x) half.SetPixel(x, y, kit::colors::Green);
    LandTileImages.Replace(0, half);

    DrawMapPosition(37000, 2, 3, 0);
    EXPECT_EQ(Px(10, 10), Flat(kJungle, ((2 + 5) % 6) + 6 * ((3 + 5) % 6)));
    EXPECT_EQ(Px(40, 10), Flat(kLand, 0));
    DrawMapPosition(37000, 8, 9, 0);  // the texture repeats every 6 cells
    EXPECT_EQ(Px(10, 10), Flat(kJungle, 13));

    // Sea cells keep their green.
    Partial(SymbolImages, 0, kit::colors::Green, kit::Rect{0, 0, 54, 54});
    DrawMapPosition(3700, 2, 3, 0);
    EXPECT_EQ(Px(40, 40), kit::colors::Green);
}

// ---- corner pieces of a diagonal two-cell ship ----

TEST_F(PainterTest, DiagonalShipPutsItsCornerPiecesInTheNeighbourCells) {
    const int row = UnitTypes[50].CompanionRow - 100;
    PlaceDiagonalShip(60001);
    RedrawUnitWithNeighbours(60001, false);

    // Heading 1: (x - 1, y) sees the ship under corner 2, (x, y - 1) under corner 4.
    EXPECT_EQ(OverlayMap[4][5], (2 * 10 + 2 + 4) * 100);
    EXPECT_EQ(OverlayMap[5][4], (2 * 10 + 4 + 4) * 100);
    EXPECT_EQ(MapCells[4][5], 1);
    EXPECT_EQ(MapCells[5][4], 1);
    // Corner 2 finds the main cell through its second neighbour (half 2); corner 4 through its
    // first (half 1). Both cells were copied to the map view.
    EXPECT_EQ(Ekr(4, 5, 20, 20), Flat(kNewUnit, row * 8 + 4 + 1));
    EXPECT_EQ(Ekr(5, 4, 20, 20), Flat(kNewUnit, row * 8 + 0 + 3));

    // Adding again replaces the pieces; the count stays.
    RedrawUnitWithNeighbours(60001, false);
    EXPECT_EQ(MapCells[4][5], 1);
    EXPECT_EQ(OverlayMap[4][5], 2600);

    RedrawUnitWithNeighbours(60001, true);
    EXPECT_EQ(OverlayMap[4][5], 0);
    EXPECT_EQ(MapCells[4][5], 0);
    EXPECT_EQ(MapCells[5][4], 0);
    EXPECT_EQ(Ekr(4, 5, 20, 20), Flat(kSea, 5));
}

TEST_F(PainterTest, CornerPieceCodesBySideAndVisibility) {
    struct Case {
        UnitId id;
        bool visible;
        std::uint16_t overlay;
        Color seen;
    };
    const int row = UnitTypes[50].CompanionRow - 100;
    const Case cases[] = {
        {60001, true, 2600, Flat(kNewUnit, row * 8 + 5)},
        {60201, true, 7600, Flat(kNewEnemyUnit, row * 8 + 5)},
        {60201, false, 7200, Flat(kSea, 5)},  // hidden: counted, not drawn
    };
    for (const Case& c : cases) {
        SetUp();
        PlaceDiagonalShip(c.id, 50, c.visible);
        RedrawUnitWithNeighbours(c.id, false);
        EXPECT_EQ(OverlayMap[4][5], c.overlay) << c.id;
        EXPECT_EQ(MapCells[4][5], 1) << c.id;
        EXPECT_EQ(Ekr(4, 5, 20, 20), c.seen) << c.id;
    }
}

TEST_F(PainterTest, OrthogonalHeadingsHaveNoCornerPieces) {
    Place(60001, 50, 5, 5, 2);
    std::array<CornerCellChange, 2> cells;
    EXPECT_EQ(UpdateCornerPieces(60001, false, cells), 0);
    EXPECT_EQ(MapCells[5][4], 0);
    EXPECT_EQ(MapCells[4][5], 0);
}

TEST_F(PainterTest, CornerCellWithAUnitCountsInItsBackground) {
    PlaceDiagonalShip(60001);
    UnitObject& other = Place(60002, 20, 4, 5, 0);
    other.Background = 3700;
    RedrawUnitWithNeighbours(60001, false);
    EXPECT_EQ(MapCells[4][5], 60002);
    EXPECT_EQ(other.Background, 3701);
    EXPECT_EQ(OverlayMap[4][5], 2600);
    // The cell was repainted as the unit over its port.
    EXPECT_EQ(Ekr(4, 5, 20, 20), Flat(kPlayerUnit, other.PictureRow * 8 + 0));
}

TEST_F(PainterTest, TwoShipsShareACornerCellAndCountsStayInBounds) {
    // Ship A at (5, 5) heading 1 uses (4, 5) under corner 2; ship B at (3, 4) heading 5 uses
    // (3, 5) and (4, 4); ship C at (4, 6) heading 3 uses (4, 5) under corner 3.
    PlaceDiagonalShip(60001);
    Place(60003, 50, 4, 6, 3);
    RedrawUnitWithNeighbours(60001, false);
    RedrawUnitWithNeighbours(60003, false);
    EXPECT_EQ(OverlayMap[4][5], 2600 + 27);
    EXPECT_EQ(MapCells[4][5], 2);

    // A third piece under yet another corner replaces the second entry: still two pieces.
    Place(60004, 50, 3, 5, 5);  // heading 5: (3, 6) under corner 2, (4, 5) under corner 4
    UnitObjects[60004].PieceRow = 1;
    std::array<CornerCellChange, 2> cells;
    ASSERT_EQ(UpdateCornerPieces(60004, false, cells), 2);
    EXPECT_EQ(cells[1].x, 4);
    EXPECT_EQ(cells[1].y, 5);
    EXPECT_EQ(MapCells[4][5], 2);
    EXPECT_EQ(OverlayMap[4][5], 2600 + 18);

    // Removing from a cell that holds no piece leaves its code alone.
    MapCells[9][9] = 3700;
    Place(60005, 50, 10, 9, 1);  // heading 1: (9, 9) and (10, 8)
    UpdateCornerPieces(60005, true, cells);
    EXPECT_EQ(MapCells[9][9], 3700);
    EXPECT_EQ(MapCells[10][8], 0);
}

TEST_F(PainterTest, PieceWhoseNeighboursHoldNoShipDrawsNothing) {
    OverlayMap[8][8] = 2600;
    MapCells[8][8] = 1;
    DrawMapPosition(1, 8, 8, 0);
    EXPECT_EQ(CellBitmap, kit::Bitmap(54, 54, Flat(kSea, 5)));
    // A companion id is not a main unit either.
    Place(60101, 50, 8, 7, 1);
    DrawMapPosition(1, 8, 8, 0);
    EXPECT_EQ(CellBitmap, kit::Bitmap(54, 54, Flat(kSea, 5)));
}

// ---- unit painter ----

struct BarRun {
    int x0, x1, y;
};

// The runs of non-white pixels in the first row that has any.
std::vector<BarRun> BarRuns(const kit::Bitmap& b) {
    std::vector<BarRun> runs;
    for (int y = 0; y < b.Height() && runs.empty(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (b.GetPixel(x, y) == kit::colors::White) continue;
            int e = x;
            while (e + 1 < b.Width() && !(b.GetPixel(e + 1, y) == kit::colors::White)) ++e;
            runs.push_back({x, e, y});
            x = e;
        }
    }
    return runs;
}

TEST_F(PainterTest, StrengthBarsByTypeHeadingAndSide) {
    UnitTypes[20].TypeArmour = 4;  // corvette
    UnitTypes[80].TypeArmour = 4;  // aircraft
    UnitTypes[50].TypeArmour = 5;  // two-cell ship
    struct Case {
        UnitId id;
        int type, heading, armour;
        std::vector<BarRun> runs;
    };
    const std::vector<Case> cases = {
        // ox = (54 - 4 x 4) / 2 = 19, bars 3 wide at a pitch of 4
        {60001, 20, 0, 3, {{19, 21, 0}, {23, 25, 0}, {27, 29, 0}}},
        {60201, 20, 4, 1, {{19, 21, 0}}},
        // aircraft: ox = (54 - 4 x 3) / 2 = 21, 2 wide at a pitch of 3
        {60002, 80, 0, 2, {{21, 22, 0}, {24, 25, 0}}},
        // after an aircraft a ship is back to 3 and 4
        {60003, 20, 6, 2, {{19, 21, 0}, {23, 25, 0}}},
        // two-cell ships: ox = (54 - 20) / 2 = 17
        {60004, 50, 0, 1, {{17, 19, 0}}},
        {60004, 50, 5, 1, {{17, 19, 3}}},
        {60004, 50, 1, 1, {}},
        {60104, 50, 2, 0, {{17, 19, 1}}},  // the companion shows the main object's armour
        {60104, 50, 3, 0, {{17, 19, 5}}},
        {60104, 50, 0, 0, {}},
        // port artillery and radars
        {60005, 100, 0, 2, {{17, 19, 17}, {21, 23, 17}}},
        {60006, 108, 0, 1, {{17, 19, 17}}},
        {60007, 20, 0, 0, {}},
    };
    for (const Case& c : cases) {
        UnitObject& u = UnitObjects[c.id];
        u.TypeId = static_cast<std::uint8_t>(c.type);
        u.Armour = static_cast<std::uint8_t>(c.armour);
        if (c.id == 60104) UnitObjects[60004].Armour = 1;
        CellBitmap.Fill(kit::colors::White);
        DrawStrengthBars(c.id, static_cast<std::uint8_t>(c.heading), 0, true, 0);
        const std::vector<BarRun> got = BarRuns(CellBitmap);
        ASSERT_EQ(got.size(), c.runs.size()) << c.id << " heading " << c.heading;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x0, c.runs[i].x0) << c.id << " bar " << i;
            EXPECT_EQ(got[i].x1, c.runs[i].x1) << c.id << " bar " << i;
            EXPECT_EQ(got[i].y, c.runs[i].y) << c.id << " bar " << i;
        }
        if (!got.empty()) {
            const Color pen = IsPlayerUnit(c.id) ? kit::colors::Navy : kit::colors::Red;
            EXPECT_EQ(CellBitmap.GetPixel(got[0].x0, got[0].y), pen) << c.id;
        }
    }
    EXPECT_EQ(CellBitmap.GetCanvas().brush.color, kit::colors::Red);
}

TEST_F(PainterTest, BarsOffTheCellGoStraightToTheMapView) {
    UnitTypes[20].TypeArmour = 4;
    Place(60001, 20, 2, 2, 0);
    UnitObjects[60001].Armour = 1;
    DrawStrengthBars(60001, 0, 54, false, 54);
    EXPECT_EQ(ekr_.GetPixel(54 + 19, 54), kit::colors::Navy);
    EXPECT_EQ(ekr_.GetPixel(54 + 23, 54), kit::colors::Black);
}

TEST_F(PainterTest, InvisibleUnitShowsOnlyItsTerrain) {
    UnitObject& u = Place(60201, 20, 3, 3, 0, false);
    u.Background = 3800;
    u.Highlight = 1;
    DrawUnitObject(0, 60201, true, 0);
    const kit::Bitmap drawn = CellBitmap;
    DrawMapPosition(3800, 3, 3, 0);
    EXPECT_EQ(drawn, CellBitmap);
}

TEST_F(PainterTest, UnitPictureBadgeAndHighlight) {
    // Unit pictures cover only rows 20..40, so the badge above them shows.
    UnitObject& u = Place(60001, 20, 3, 3, 0);
    const int pic = u.PictureRow * 8 + 0;
    Partial(PlayerUnitImages, pic, Flat(kPlayerUnit, pic), kit::Rect{0, 20, 54, 40});
    Partial(EnemyUnitImages, pic, Flat(kEnemyUnit, pic), kit::Rect{0, 20, 54, 40});
    const int row = UnitTypes[20].MapSpriteRow;

    DrawUnitObject(0, 60001, true, 0);
    // Heading 0 marker at (TS - 14, 3); its flag (A + 2) to the left.
    EXPECT_EQ(Px(40, 3), Flat(kMarker, row));
    EXPECT_EQ(Px(53, 12), Flat(kMarker, row));
    EXPECT_EQ(Px(27, 3), Flat(kTinyFlag, PlayerNation - 1));
    EXPECT_EQ(Px(37, 10), Flat(kTinyFlag, PlayerNation - 1));
    EXPECT_EQ(Px(10, 30), Flat(kPlayerUnit, pic));

    u.Acted = 1;
    u.Highlight = 2;
    DrawUnitObject(0, 60001, true, 0);
    EXPECT_EQ(Px(40, 3), Flat(kMarker2, row));
    EXPECT_EQ(Px(0, 0), kit::colors::Yellow);
    EXPECT_EQ(Px(5, 5), kit::colors::Yellow);
    EXPECT_EQ(Px(2, 2), kit::colors::Navy);
    EXPECT_EQ(Px(6, 6), Flat(kSea, 5));
    // The square leaves its brush on the cell bitmap; the cell painter puts back only its pen.
    EXPECT_EQ(CellBitmap.GetCanvas().brush.color, kit::colors::Navy);
    EXPECT_EQ(CellBitmap.GetCanvas().brush.style, kit::BrushStyle::Solid);

    // No bars: no highlight square either.
    DrawUnitObject(0, 60001, false, 0);
    EXPECT_EQ(Px(2, 2), Flat(kSea, 5));

    // Player slots 91..98 wear the computer's flag and marker.
    UnitObject& p = Place(60095, 20, 4, 4, 0);
    p.PictureRow = u.PictureRow;
    DrawUnitObject(0, 60095, true, 0);
    EXPECT_EQ(Px(40, 3), Flat(kEnemyMarker, row));
    EXPECT_EQ(Px(27, 3), Flat(kTinyFlag, EnemyNation - 1));

    Place(60201, 20, 5, 5, 0);
    DrawUnitObject(0, 60201, true, 0);
    EXPECT_EQ(Px(40, 3), Flat(kEnemyMarker, row));
    EXPECT_EQ(Px(10, 30), Flat(kEnemyUnit, pic));
}

// A unit standing on a label's cell: the letters of the label piece show over the unit picture,
// drawn afresh and through the store of composed cells alike; elsewhere the unit shows.
TEST_F(PainterTest, AUnitOnALabelsCellLeavesTheLettersShowing) {
    const Color letters = Flat(kLabel, 2);
    Partial(GeoLabelImages, 2, letters, kit::Rect{4, 26, 50, 38});
    MapLayers[3][3][3] = GeoLabelBase + 2;
    UnitObject& u = Place(60001, 20, 3, 3, 0);
    const int pic = u.PictureRow * 8 + 0;
    DrawUnitObject(0, 60001, true, 0);
    EXPECT_EQ(Px(10, 30), letters);
    EXPECT_EQ(Px(49, 37), letters);
    EXPECT_EQ(Px(10, 45), Flat(kPlayerUnit, pic));

    const kit::Bitmap* kept = ComposeMapCellKept(3, 3);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetPixel(10, 30), letters);
    EXPECT_EQ(kept->GetPixel(10, 45), Flat(kPlayerUnit, pic));

    // The strategic view writes the names itself: its cells carry no label piece.
    DrawUnitObject(1, 60001, true, 0);
    EXPECT_EQ(Px(10, 30), Flat(kPlayerUnit, pic));
    u.Visible = 0;
    MapCells[3][3] = 0;
    EXPECT_EQ(DrawMapPosition(0, 3, 3, 1), 0);
    EXPECT_EQ(Px(10, 30), Flat(kSea, SeaTileIndex(3, 3, 1)));
}

// Every slot the player is handed is one that selection (IsPlayerUnit) counts and the painter
// draws in the player's colours: the player's flag and markers, picture and navy bars.
TEST_F(PainterTest, EverySlotThePlayerIsHandedIsSelectedAndPaintedAsThePlayers) {
    const bool wasHeadless = kit::Headless::Active();
    kit::Headless::SetActive(true);
    GameType = 0;  // no names
    PlayerUnitCount = 0;
    int made = 0;
    for (int slot = FreeSlot(1); slot != 0; slot = FreeSlot(1), ++made)
        ASSERT_TRUE(CreateUnitObject(static_cast<UnitId>(PlayerIdBase + slot), 80, 0)) << slot;
    EXPECT_EQ(made, 89);
    EXPECT_FALSE(CreateUnitObject(PlayerIdBase + 90, 80, 0));
    for (int slot = 1; slot <= 100; ++slot) {
        const UnitId id = static_cast<UnitId>(PlayerIdBase + slot);
        if (UnitObjects[id].InUse) {
            EXPECT_TRUE(IsPlayerUnit(id)) << slot;
            EXPECT_TRUE(IsPlayerUnit(id + CompanionOffset)) << slot;
        }
    }
    kit::Headless::ClearRecords();
    kit::Headless::SetActive(wasHeadless);

    UnitTypes[20].TypeArmour = 4;
    UnitObject& u = Place(PlayerIdBase + 89, 20, 3, 3, 0);
    u.Armour = 4;
    const int pic = u.PictureRow * 8;
    Partial(PlayerUnitImages, pic, Flat(kPlayerUnit, pic), kit::Rect{0, 20, 54, 40});
    const int row = UnitTypes[20].MapSpriteRow;
    DrawUnitObject(0, PlayerIdBase + 89, true, 0);
    EXPECT_EQ(Px(40, 3), Flat(kMarker, row));
    EXPECT_EQ(Px(27, 3), Flat(kTinyFlag, PlayerNation - 1));
    EXPECT_EQ(Px(10, 30), Flat(kPlayerUnit, pic));
    EXPECT_EQ(Px(19, 0), kit::colors::Navy);  // the first bar's outline
}

TEST_F(PainterTest, SelectionStylesBlendThePicture) {
    UnitObject& u = Place(60001, 20, 3, 3, 2);
    const int pic = u.PictureRow * 8 + 2;
    const Color blend = PlayerUnitImages.BlendColor();
    DrawUnitObject(0, 60001, false, 1);
    EXPECT_EQ(Px(30, 30), Mix50(Flat(kPlayerUnit, pic), blend));
    DrawUnitObject(0, 60001, false, 2);
    EXPECT_EQ(Px(30, 30), Mix25(Flat(kPlayerUnit, pic), blend));
    DrawUnitObject(0, 60001, false, 3);  // no picture for a player unit
    EXPECT_EQ(Px(30, 30), Flat(kSea, 5));
}

TEST_F(PainterTest, PortInstallationsAndAircraftOverTheirShip) {
    UnitObject& gun = Place(60010, 100, 3, 3, 5);
    Partial(PlayerUnitImages, gun.PictureRow * 8, Flat(kPlayerUnit, 1), kit::Rect{0, 40, 54, 54});
    DrawUnitObject(0, 60010, false, 0);
    EXPECT_EQ(Px(36, 15), Flat(kTinyFlag, PlayerNation - 1));  // no badge, the flag on the cell
    EXPECT_EQ(Px(45, 50), Flat(kPlayerUnit, 1));               // heading forced to 0

    UnitObject& radar = Place(60211, 108, 4, 3, 0);
    DrawUnitObject(0, 60211, false, 0);
    EXPECT_EQ(Px(10, 10), Flat(kEnemyUnit, radar.PictureRow * 8 + 6));
    EXPECT_EQ(Px(36, 15), Flat(kTinyFlag, EnemyNation - 1));

    // An aircraft over its carrier: the carrier's picture first, the aircraft's over it.
    UnitObject& ship = Place(60012, 20, 6, 6, 3);
    Partial(PlayerUnitImages, ship.PictureRow * 8 + 3, Flat(kPlayerUnit, 7), kit::Rect{0, 0, 54, 54});
    UnitObject& plane = Place(60013, 80, 6, 6, 0);
    Partial(PlayerUnitImages, plane.PictureRow * 8, Flat(kPlayerUnit, 9), kit::Rect{0, 0, 10, 10});
    plane.Beneath = 60012;
    DrawUnitObject(0, 60013, false, 0);
    EXPECT_EQ(Px(30, 30), Flat(kPlayerUnit, 7));
    EXPECT_EQ(Px(5, 5), Flat(kPlayerUnit, 9));
}

TEST_F(PainterTest, SpriteOffsetsByHeading) {
    Place(60001, 20, 3, 3, 0);
    Place(60002, 80, 3, 4, 0);
    struct Case {
        int ts;
        UnitId id;
        int heading;
        kit::Point marker;
    };
    const Case cases[] = {
        {54, 60001, 0, {40, 3}},  {54, 60001, 2, {40, 42}}, {54, 60001, 3, {40, 33}}, {54, 60001, 4, {7, 3}},
        {54, 60001, 5, {1, 33}},  {54, 60002, 5, {40, 3}},  {64, 60001, 0, {50, 7}},  {64, 60001, 2, {46, 52}},
        {64, 60001, 7, {44, 37}}, {64, 60001, 5, {7, 37}},  {42, 60002, 0, {0, 32}},
    };
    for (const Case& c : cases) {
        Use(c.ts);
        EXPECT_EQ(UnitSpriteOffset(c.id, static_cast<std::uint8_t>(c.heading)), c.marker)
            << c.ts << " " << c.id << " " << c.heading;
    }
    Use(54);
    EXPECT_EQ(TypeSpriteOffset(20, 0), (kit::Point{-13, 0}));
    EXPECT_EQ(TypeSpriteOffset(20, 2), (kit::Point{0, -10}));
    EXPECT_EQ(TypeSpriteOffset(20, 4), (kit::Point{16, 0}));
    EXPECT_EQ(TypeSpriteOffset(20, 7), (kit::Point{0, 12}));
    EXPECT_EQ(TypeSpriteOffset(80, 0), (kit::Point{27, 3}));
    Use(42);
    EXPECT_EQ(TypeSpriteOffset(80, 3), (kit::Point{31, 34}));
}

// ---- transient marks over repainted cells ----

TEST_F(PainterTest, ErasingAMarkOverRepaintedCellsRestoresThePicture) {
    PlaceDiagonalShip(60001);
    for (int x = 3; x <= 6; ++x)
        for (int y = 3; y <= 6; ++y) {
            DrawMapPosition(MapCells[x][y] < 59901 ? MapCells[x][y] : 0, static_cast<std::int8_t>(x),
                            static_cast<std::int8_t>(y), 0);
            CopyCellToMapView((x - 1) * 54, (y - 1) * 54);
        }
    // A circle over the ship and its corner cells, as a selection circle is drawn.
    const ViewMark circle{ViewMark::Shape::Ellipse,
                          {{3 * 54 - 10, 3 * 54 - 10}, {5 * 54 + 10, 5 * 54 + 10}},
                          kit::colors::Black,
                          1,
                          false};
    MapViewMarks.Toggle(*EKRCanvas, circle);
    RedrawUnitWithNeighbours(60001, false);  // repaints (4, 5) and (5, 4) under the circle
    const kit::Bitmap marked = ekr_;
    MapViewMarks.Toggle(*EKRCanvas, circle);
    EXPECT_EQ(MapViewMarks.Count(), 0u);

    // The same picture painted with no mark ever shown.
    kit::Bitmap reference = ekr_;
    MapViewMarks.Clear();
    for (int x : {4, 5}) {
        const int y = x == 4 ? 5 : 4;
        DrawMapPosition(MapCells[x][y], static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
        kit::Canvas(reference).Draw((x - 1) * 54, (y - 1) * 54, CellBitmap);
    }
    EXPECT_EQ(ekr_, reference);
    EXPECT_FALSE(marked == reference);  // the circle was on screen meanwhile
}

// ---- the space program ----

class SpacePainterTest : public PainterTest {
protected:
    void SetUp() override {
        PainterTest::SetUp();
        SpaceMode = 1;
        Use(42);
        FillFlat(CornerPieceImages, kCornerPiece, 42, 42, true, 16);
        FillFlat(LandShoreImages, kLand + 20, 42, 42, true, 3);
    }
};

TEST_F(SpacePainterTest, BackgroundByViewAndCoverage) {
    EXPECT_EQ(SeaTileIndex(1, 1, 0), 7);
    EXPECT_EQ(SeaTileIndex(4, 1, 1), 7);
    EXPECT_EQ(SeaTileIndex(2, 2, 0), 11);

    DrawMapPosition(0, 2, 2, 0);
    EXPECT_EQ(Px(10, 10), Flat(kSea, 11));
    DrawMapPosition(10, 2, 2, 0);
    EXPECT_TRUE(Veiled(Px(10, 10), Flat(kSea, 11)));
    const Color radar = Px(10, 10);
    DrawMapPosition(20, 2, 2, 0);
    EXPECT_TRUE(Veiled(Px(10, 10), Flat(kSea, 11)));
    EXPECT_NE(Px(10, 10), radar);
    // The reach over space: tinted, its edge gold where it ends.
    MapCells[2][2] = MapCells[3][2] = 50;
    DrawMapPosition(50, 2, 2, 0);
    EXPECT_TRUE(Veiled(Px(20, 20), Flat(kSea, 11)));
    EXPECT_TRUE(GoldEdge(Px(20, 1)));
    EXPECT_EQ(Px(41, 20), Px(20, 20));

    static bool strategic = true;
    StrategicViewShown = [] { return strategic; };
    DrawMapPosition(0, 2, 2, 0);
    EXPECT_EQ(Px(10, 10), Flat(kSea, 5));
    DrawMapPosition(30, 2, 2, 0);
    EXPECT_EQ(Px(10, 10), Flat(kSea, 4));
    DrawMapPosition(40, 2, 2, 0);
    EXPECT_EQ(Px(10, 10), Flat(kSea, 3));

    // A count digit of 5 or more draws nothing at all.
    CellBitmap.Fill(kit::colors::White);
    DrawMapPosition(3707, 2, 2, 0);
    EXPECT_EQ(CellBitmap, kit::Bitmap(42, 42, kit::colors::White));
}

TEST_F(SpacePainterTest, TilesPortsAndCornerPieces) {
    struct Case {
        MapCellCode code;
        Color at;
    };
    const Case cases[] = {
        {37200, Flat(kLand, 2)},   {55600, Flat(kLand, 6)},      {40000, Flat(kLand, 75)},
        {30000, Flat(kLand, 189)}, {37030, Flat(kLand + 20, 0)},
    };
    FillFlat(LandTileImages, kLand, 42, 42, true, 250);
    for (const Case& c : cases) {
        DrawMapPosition(c.code, 2, 2, 0);
        EXPECT_EQ(Px(20, 20), c.at) << c.code;
    }
    DrawMapPosition(3800, 2, 2, 0);
    EXPECT_EQ(Px(13, 29), Flat(kSmallFlag, EnemyNation - 1));

    // Pieces come from the corner sheet, with no search for the ship.
    OverlayMap[2][2] = 1700;  // piece row 1, corner 3, visible
    DrawMapPosition(1, 2, 2, 0);
    EXPECT_EQ(Px(20, 20), Flat(kCornerPiece, 1 * 4 + 3 - 1));
}

TEST_F(SpacePainterTest, BarsHaveABlackUnderlay) {
    Place(60001, 20, 3, 3, 0);
    UnitObjects[60001].Armour = 2;
    CellBitmap.Fill(kit::colors::White);
    DrawStrengthBars(60001, 0, 0, true, 0);
    // Type 20, heading 0: origin (16, 0); bar i at 16 + 3 (i - 1), 2 x 2 over a 4 x 3 black box.
    EXPECT_EQ(Px(15, 0), kit::colors::Black);
    EXPECT_EQ(Px(16, 0), kit::colors::Silver);
    EXPECT_EQ(Px(17, 1), kit::colors::Silver);
    EXPECT_EQ(Px(18, 2), kit::colors::Black);
    EXPECT_EQ(Px(19, 0), kit::colors::Silver);
    EXPECT_EQ(Px(21, 0), kit::colors::Black);
    EXPECT_EQ(Px(22, 0), kit::colors::White);
    // Companions draw none.
    CellBitmap.Fill(kit::colors::White);
    UnitObjects[60101] = UnitObjects[60001];
    DrawStrengthBars(60101, 1, 0, true, 0);
    EXPECT_EQ(CellBitmap, kit::Bitmap(42, 42, kit::colors::White));
}

}  // namespace

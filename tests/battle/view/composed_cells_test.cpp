// The tactical view's store of composed cells: after every kind of change that can alter a
// composed cell, a repaint through the store shows the same pixels as one composed afresh, in
// both programs; compositions that would keep an earlier cell's pixels are never kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/view/attack_frames.h"
#include "battle/view/composed_cells.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "battle/view/view_marks.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"
#include "tests/support/flat_probes.h"
#include "tests/support/state_scope.h"

namespace {

using flat::FillFlat;
using flat::Flat;

enum ListNo { kSea = 1, kSeaLight, kSymbol, kLand, kTexture, kLabel, kFlag, kMarker, kUnit, kNewUnit, kJungle, kPiece };

constexpr int ViewW = 8, ViewH = 6;

// Land tiles with a green quarter, where the jungle overlay shows through.
void FillLand(int list, int ts, int count) {
    FillFlat(LandTileImages, list, ts, ts, true, count);
    for (int i = 0; i < count; ++i) {
        kit::Bitmap b(ts, ts, Flat(list, i));
        for (int y = 0; y < ts / 2; ++y)
            for (int x = 0; x < ts / 2; ++x) b.SetPixel(x, y, kit::colors::Green);
        LandTileImages.Replace(i, b);
    }
}

class ComposedCells : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetComposedCells();
        EditionIndex = 2;
        FillNavalUnitTypeTable();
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
        ViewCols = ViewW;
        ViewRows = ViewH;
        MapViewMarks.Clear();
        StrategicViewShown = nullptr;
    }
    void TearDown() override {
        EKRCanvas = nullptr;
        StrategicViewShown = nullptr;
        MapViewMarks.Clear();
        ForgetComposedCells();
    }

    void Use(int ts, bool space) {
        SpaceMode = space ? 1 : 0;
        TileSize = static_cast<std::uint16_t>(ts);
        const SpriteInsetSet& insets = ts == LargeTileSize ? LargeTileInsets : SmallTileInsets;
        SpriteInsetA = insets.A;
        SpriteInsetB = insets.B;
        SpriteInsetC = insets.C;
        SpriteInsetD = insets.D;
        FillFlat(SeaTileImages, kSea, ts, ts, false, 52);
        FillFlat(SeaTileLightImages, kSeaLight, ts, ts, false, 52);
        FillFlat(SymbolImages, kSymbol, ts, ts, true, 30);
        FillLand(kLand, ts, space ? 250 : 50);
        FillFlat(TextureImages, kTexture, ts, ts, true, 36);
        FillFlat(GeoLabelImages, kLabel, ts, ts, true, 10);
        FillFlat(SmallFlagImages, kFlag, 18, 13, false, 12);
        FillFlat(EnemyMarkerImages, kMarker, 14, 10, false, 51);
        FillFlat(MarkerImages, kMarker + 1, 14, 10, false, 51);
        FillFlat(MarkerImages2, kMarker + 2, 14, 10, false, 51);
        FillFlat(TinyFlagImages, kFlag + 1, SpriteInsetA, SpriteInsetB, false, 12);
        FillFlat(PlayerUnitImages, kUnit, ts, ts, true, 480);
        FillFlat(EnemyUnitImages, kUnit + 1, ts, ts, true, 480);
        FillFlat(NewUnitImages, kNewUnit, ts, ts, true, 144);
        FillFlat(NewEnemyUnitImages, kNewUnit + 1, ts, ts, true, 144);
        FillFlat(JungleImages, kJungle, ts, ts, false, 36);
        FillFlat(CornerPieceImages, kPiece, ts, ts, true, space ? 16 : 0);
        FillFlat(LandShoreImages, kLand + 5, ts, ts, true, 3);
        CellBitmap = kit::Bitmap(ts, ts);
        // The canvas outlives the bitmap's pixels: its pen, brush and font start as a new one's.
        kit::Canvas& cv = CellBitmap.GetCanvas();
        cv.pen = kit::Pen{};
        cv.brush = kit::Brush{};
        cv.font = kit::Font{};
        TextureBrush = kit::Bitmap(ts, ts);
        ekr_ = kit::Bitmap(ViewW * ts, ViewH * ts, kit::colors::Black);
        EKRCanvas = &ekr_.GetCanvas();
    }

    UnitObject& Place(UnitId id, int type, int x, int y, int heading, bool visible = true) {
        UnitObject& u = UnitObjects[id];
        u.InUse = 1;
        u.TypeId = static_cast<std::uint8_t>(type);
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Heading = static_cast<std::uint8_t>(heading);
        u.PictureRow = UnitTypes[type].PictureRow;
        u.PieceRow = 2;
        u.Visible = visible ? 1 : 0;
        u.Armour = UnitTypes[type].TypeArmour;
        u.Background = MapCells[x][y];
        MapCells[x][y] = id;
        return u;
    }

    // The view repainted through the store, and composed afresh from the same canvas state.
    struct Pair {
        kit::Bitmap kept, fresh;
        int keptCells = 0;
    };
    Pair Repaint() {
        kit::Canvas& cv = CellBitmap.GetCanvas();
        const kit::Pen pen = cv.pen;
        const kit::Brush brush = cv.brush;
        const kit::Font font = cv.font;
        Pair p;
        RedrawTacticalMap();
        p.kept = ekr_;
        p.keptCells = ComposedCellsKept();
        cv.pen = pen;
        cv.brush = brush;
        cv.font = font;
        p.fresh = FreshView();
        return p;
    }
    // The view as the redraw composes it, every cell composed afresh: the store is emptied
    // before each, so no cell is served a picture made for another.
    kit::Bitmap FreshView() {
        ekr_.Fill(kit::colors::Black);
        const int ts = TileSize;
        for (int i = 1; i <= ViewCols; ++i)
            for (int j = 1; j <= ViewRows; ++j) {
                ForgetComposedCells();
                if (ComposeMapCell(ScrollX + i, ScrollY + j))
                    ekr_.GetCanvas().Draw((i - 1) * ts, (j - 1) * ts, CellBitmap);
            }
        return ekr_;
    }

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Each change after a repaint that filled the store: the next repaint shows what a fresh
    // composition shows, and differs from the picture before the change.
    void CheckChanges(const std::vector<Change>& changes) {
        for (const Change& c : changes) {
            SCOPED_TRACE(c.what);
            RedrawTacticalMap();
            RedrawTacticalMap();
            const kit::Bitmap before = ekr_;
            ASSERT_GT(ComposedCellsKept(), 0);
            c.make();
            const Pair p = Repaint();
            EXPECT_GT(p.keptCells, 0);
            EXPECT_TRUE(p.kept == p.fresh);
            EXPECT_FALSE(p.kept == before) << "the change shows nothing";
        }
    }

    kit::Bitmap ekr_;
    StateScope state_;
};

// A naval map with land, a port, shading, a label and grid marks, a visible and a hidden ship.
void NavalMap() {
    for (int x = 5; x <= 7; ++x)
        for (int y = 2; y <= 4; ++y) MapCells[x][y] = 57100;
    MapCells[2][5] = 3800;  // an enemy port
    MapCells[1][1] = 10;
    MapCells[3][1] = 50;  // a range mark
    MapLayers[3][2][2] = GeoLabelBase + 1;
    MapLayers[4][4][5] = 21;
}

TEST_F(ComposedCells, NavalCellsMatchAFreshCompositionAfterEveryChange) {
    Use(LargeTileSize, false);
    NavalMap();
    Place(60001, 20, 3, 3, 2);
    Place(60201, 20, 6, 6, 4, false);
    int otherTwoCell = 0;
    for (int t = 1; t <= 79 && otherTwoCell == 0; ++t)
        if (HasTwoCellPictures(t) && UnitTypes[t].CompanionRow != UnitTypes[50].CompanionRow) otherTwoCell = t;
    ASSERT_NE(otherTwoCell, 0);
    CheckChanges({
        {"a sea cell turns to land", [] { MapCells[2][3] = 57100; }},
        {"a coverage mark", [] { MapCells[4][4] = 10; }},
        {"a range mark", [] { MapCells[1][2] = 50; }},
        // The edge of an area lies inside its cells: a kept cell of the reach or the coverage
        // changes when a neighbour joins or leaves the area, though its own code does not.
        {"a cell beside the reach joins it", [] { MapCells[2][1] = 50; }},
        {"a coverage mark beside the ship", [] { MapCells[4][3] = 10; }},
        {"the cell under the ship is covered",
         [] { UnitObjects[60001].Background = static_cast<MapCellCode>(UnitObjects[60001].Background + 10); }},
        {"a label", [] { MapLayers[3][1][4] = GeoLabelBase + 3; }},
        {"a grid mark", [] { MapLayers[4][8][1] = 12; }},
        {"the sea style", [] { CurrentMission.SeaStyle = 2; }},
        {"the land style", [] { CurrentMission.LandStyle = 1; }},
        {"the light sea tiles",
         [] {
             GlobalConfig.LightSeaTiles = {1, 1, 1};
         }},
        {"the enemy's nation", [] { EnemyNation = 5; }},
        {"a tile set made anew", [] { FillLand(kLand + 7, LargeTileSize, 50); }},
        {"one tile replaced",
         [] { SeaTileImages.Replace(SeaTileIndex(1, 1, 0), kit::Bitmap(64, 64, kit::colors::Navy)); }},
        {"the hidden ship seen", [] { UnitObjects[60201].Visible = 1; }},
        {"the visible ship moved",
         [] {
             MapCells[3][3] = UnitObjects[60001].Background;
             UnitObjects[60001].Y = 5;
             UnitObjects[60001].Background = MapCells[3][5];
             MapCells[3][5] = 60001;
         }},
        {"corner pieces laid",
         [this] {
             Place(60002, 50, 5, 6, 1);
             Place(static_cast<UnitId>(60002 + CompanionOffset), 50, 4, 5, 1);
             RedrawUnitWithNeighbours(60002, false);
         }},
        {"the type of the ship beside a corner piece",
         [otherTwoCell] {
             UnitObjects[60002].TypeId = static_cast<std::uint8_t>(otherTwoCell);
             UnitObjects[60002 + CompanionOffset].TypeId = static_cast<std::uint8_t>(otherTwoCell);
         }},
        {"the unit type table's companion rows", [otherTwoCell] { UnitTypes[otherTwoCell].CompanionRow += 1; }},
        {"a last-seen ship's marker", [] { MapCells[8][5] = FirstMarkerClass * 100 + 100; }},
        {"the marker row of its type", [] { UnitTypes[MapObjectSprite(FirstMarkerClass + 1).Type].MapSpriteRow += 1; }},
    });
}

TEST_F(ComposedCells, SpaceCellsMatchAFreshCompositionAfterEveryChange) {
    Use(SmallTileSize, true);
    ViewCols = ViewRows = ViewH;
    ekr_ = kit::Bitmap(ViewH * SmallTileSize, ViewH * SmallTileSize, kit::colors::Black);
    EKRCanvas = &ekr_.GetCanvas();
    CurrentMission.GeographyNumber = 1;
    MapCells[2][2] = 37200;
    MapCells[4][1] = 100;  // a station's name
    MapCells[1][4] = 3800;
    Place(60001, 20, 3, 3, 0);
    CheckChanges({
        {"a coverage mark", [] { MapCells[1][1] = 10; }},
        {"a range mark", [] { MapCells[5][5] = 50; }},
        {"a cell beside the reach joins it", [] { MapCells[5][4] = 50; }},
        {"the geography's station names", [] { CurrentMission.GeographyNumber = 2; }},
        {"the label font's style left by another painter", [] { CellBitmap.GetCanvas().font.style = kit::fsBold; }},
        {"a corner piece",
         [] {
             MapCells[5][2] = 1;
             OverlayMap[5][2] = 1700;
         }},
        {"the enemy's nation", [] { EnemyNation = 6; }},
        {"the background tiles", [] { FillFlat(SeaTileImages, kSea + 9, SmallTileSize, SmallTileSize, false, 52); }},
    });
}

TEST_F(ComposedCells, CompositionsThatWouldKeepAnEarlierCellsPixelsAreNeverKept) {
    Use(LargeTileSize, false);
    NavalMap();
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    for (const Case& c : {
             Case{"a masked sea list", [] { SeaTileImages.SetMasked(true); }},
             Case{"sea tiles smaller than the cell", [] { FillFlat(SeaTileImages, kSea, 32, 32, false, 52); }},
             Case{"too few jungle tiles",
                  [] {
                      CurrentMission.LandStyle = 1;
                      FillFlat(JungleImages, kJungle, 64, 64, false, 20);
                  }},
             Case{"the space program's cells with a count digit above the corners",
                  [] {
                      SpaceMode = 1;
                      for (int x = 1; x <= 20; ++x)
                          for (int y = 1; y <= 20; ++y) MapCells[x][y] = 3707;
                  }},
         }) {
        SCOPED_TRACE(c.what);
        c.make();
        RedrawTacticalMap();
        EXPECT_EQ(ComposedCellsKept(), 0);
        Use(LargeTileSize, false);
        NavalMap();
    }
}

// A single cell repainted as the reach, radar and contact updates do (DrawMapPosition in mode 0,
// RepaintMapCell), through the store and composed afresh from the same canvas state: the same
// pixels, return value, canvas state and decoded overlay.
struct CellResult {
    kit::Bitmap cell;
    std::uint16_t drawn = 0;
    kit::Pen pen;
    kit::Brush brush;
    kit::Font font;
    DecodedOverlayRecord overlay;
};
CellResult Snapshot(std::uint16_t drawn) {
    const kit::Canvas& cv = CellBitmap.GetCanvas();
    return CellResult{CellBitmap, drawn, cv.pen, cv.brush, cv.font, DecodedOverlay};
}
bool SameResult(const CellResult& a, const CellResult& b) {
    auto same = [](const OverlayPiece& p, const OverlayPiece& q) {
        return p.Code == q.Code && p.PieceRow == q.PieceRow && p.Corner == q.Corner && p.EnemyPiece == q.EnemyPiece &&
               p.Hidden == q.Hidden;
    };
    return a.cell == b.cell && a.drawn == b.drawn && a.pen.color == b.pen.color && a.pen.width == b.pen.width &&
           a.brush.color == b.brush.color && a.brush.style == b.brush.style && a.font.name == b.font.name &&
           a.font.size == b.font.size && a.font.style == b.font.style && a.font.color == b.font.color &&
           same(a.overlay.Entries[1], b.overlay.Entries[1]) && same(a.overlay.Entries[2], b.overlay.Entries[2]);
}

TEST_F(ComposedCells, SingleCellRepaintsMatchAFreshCompositionInBothPrograms) {
    for (const bool space : {false, true}) {
        SCOPED_TRACE(space ? "space" : "naval");
        ForgetComposedCells();
        Use(space ? SmallTileSize : LargeTileSize, space);
        NavalMap();
        MapCells[5][2] = 1;  // a corner piece from the overlay
        OverlayMap[5][2] = space ? 1700 : 1500;
        // A ship beside a corner piece, a range mark and a mark laid and taken away again.
        Place(60002, 50, 5, 3, 1);
        const std::vector<std::pair<int, int>> cells = {{1, 1}, {2, 2}, {3, 1}, {4, 5}, {5, 2}, {6, 3}, {2, 5}};
        for (int round = 0; round < 3; ++round)
            for (auto [x, y] : cells) {
                SCOPED_TRACE(::testing::Message() << "round " << round << " cell " << x << "," << y);
                MapCellCode code = MapCells[x][y];
                if (round == 1 && IsTerrainCode(code) && SplitCellCode(code).Range == 0)
                    code = static_cast<MapCellCode>(code + RangeMarkStep);
                if (round == 2) CellBitmap.GetCanvas().brush.color = kit::colors::Blue;
                const kit::Canvas& cv = CellBitmap.GetCanvas();
                const kit::Pen pen = cv.pen;
                const kit::Brush brush = cv.brush;
                const kit::Font font = cv.font;
                // Twice, so the second is served from the store.
                DrawMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
                CellBitmap.GetCanvas().pen = pen;
                CellBitmap.GetCanvas().brush = brush;
                CellBitmap.GetCanvas().font = font;
                CellBitmap.Fill(kit::colors::Fuchsia);
                DecodedOverlay = DecodedOverlayRecord{};
                const CellResult kept =
                    Snapshot(DrawMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0));
                CellBitmap.GetCanvas().pen = pen;
                CellBitmap.GetCanvas().brush = brush;
                CellBitmap.GetCanvas().font = font;
                DecodedOverlay = DecodedOverlayRecord{};
                const CellResult fresh =
                    Snapshot(PaintMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0));
                EXPECT_TRUE(SameResult(kept, fresh));
            }
        EXPECT_GT(ComposedCellsKept(), 0);
    }
}

TEST_F(ComposedCells, RepaintedCellsOnTheMapMatchARedrawAfterMarksAreLaidAndCleared) {
    Use(LargeTileSize, false);
    NavalMap();
    Place(60001, 20, 3, 3, 2);
    RedrawTacticalMap();
    // A reach shown and cleared twice, repainted cell by cell; a third code at one position
    // takes the place of the older of its two kept pictures.
    const std::vector<std::pair<int, int>> reach = {{2, 3}, {4, 3}, {3, 2}, {3, 4}, {4, 4}, {5, 2}};
    for (int pass = 0; pass < 2; ++pass)
        for (const int step : {RangeMarkStep, -RangeMarkStep})
            for (auto [x, y] : reach) {
                MapCellCode& bottom =
                    IsUnitCode(MapCells[x][y]) ? UnitObjects[MapCells[x][y]].Background : MapCells[x][y];
                bottom = static_cast<MapCellCode>(bottom + step);
                RepaintMapCell(x, y);
            }
    MapCells[2][3] = 10;  // coverage: a third code at (2, 3)
    RepaintMapCell(2, 3);
    MapCells[2][3] = 60;
    RepaintMapCell(2, 3);
    const kit::Bitmap repainted = ekr_;
    ForgetComposedCells();
    ekr_.Fill(kit::colors::Black);
    RedrawTacticalMap();
    EXPECT_TRUE(repainted == ekr_);
}

TEST_F(ComposedCells, CellsOutsideTheViewAreNeverKeptAndAFullStoreKeepsTheShownOnes) {
    Use(LargeTileSize, false);
    NavalMap();
    RedrawTacticalMap();
    // One picture for each composition the view shows, wherever it lies: the open sea, the
    // land, the port, the labelled cell, the grid mark, and two for each cell inside an area
    // (kept short of its edges and whole): the covered corner and the range mark.
    const int shown = ComposedCellsKept();
    EXPECT_EQ(shown, 9);
    // Repainted outside the view (a radar range past its edge): composed, not kept.
    for (int x = ViewW + 1; x <= 20; ++x) DrawMapPosition(10, static_cast<std::int8_t>(x), 1, 0);
    EXPECT_EQ(ComposedCellsKept(), shown);
    // The space program keeps each cell for its own position: views scrolled over the whole of
    // the largest map fill the store past its bound; it never holds more, and the view shown
    // last is served whole from it.
    Use(SmallTileSize, true);
    ForgetComposedCells();
    MapCols = MapRows = MapSide;
    for (int sx = 0; sx + ViewW <= MapSide; sx += ViewW)
        for (int sy = 0; sy + ViewH <= MapSide; sy += ViewH) {
            ScrollX = sx;
            ScrollY = sy;
            RedrawTacticalMap();
            ASSERT_LE(ComposedCellsKept(), ComposedCellsLimit());
        }
    EXPECT_GT(MapSide * MapSide, ComposedCellsLimit());
    const int kept = ComposedCellsKept();
    RedrawTacticalMap();
    EXPECT_EQ(ComposedCellsKept(), kept);
    const Pair p = Repaint();
    EXPECT_TRUE(p.kept == p.fresh);
}

// A cell inside the reach or the coverage is kept short of its edges, which follow its
// neighbours: whatever they are, the cell drawn over its kept picture shows what a fresh
// composition shows, and the kept picture serves every neighbourhood.
TEST_F(ComposedCells, CellsInsideAnAreaMatchAFreshCompositionWhateverTheirNeighbours) {
    Use(LargeTileSize, false);
    NavalMap();
    // Sea with pixels that differ everywhere, so an edge drawn from the wrong pixel shows.
    kit::Bitmap waves(LargeTileSize, LargeTileSize);
    for (int y = 0; y < LargeTileSize; ++y)
        for (int x = 0; x < LargeTileSize; ++x)
            waves.SetPixel(x, y,
                           kit::Color{static_cast<std::uint8_t>(4 * x), static_cast<std::uint8_t>(4 * y),
                                      static_cast<std::uint8_t>(2 * (x + y))});
    SeaTileImages.Replace(PlainSeaTile, waves);
    // A corner piece of the ship beside (5, 2).
    MapCells[5][2] = 1;
    OverlayMap[5][2] = 1500;
    Place(60002, 50, 5, 3, 1);
    MapLayers[3][3][3] = GeoLabelBase + 2;
    struct Style {
        const char* what;
        std::uint8_t land, lightSea, noOverlay;
    };
    // Radar, sonar, the reach, radar or sonar inside the reach, anti-air cover over land with and
    // without the reach, a port inside both.
    const std::vector<int> marks = {10, 20, 50, 60, 70, 30, 80};
    const std::vector<std::pair<int, int>> centres = {{3, 3}, {5, 2}, {6, 3}, {2, 5}};
    const std::vector<int> around = {0, 10, 20, 50, 60, 70};
    for (const Style st : {Style{"plain", 0, 0, 0}, Style{"jungle", 1, 0, 0}, Style{"light sea", 0, 1, 0},
                           Style{"light sea, no overlay", 0, 1, 1}}) {
        CurrentMission.LandStyle = static_cast<std::uint8_t>(st.land);
        GlobalConfig.LightSeaTiles = {st.lightSea, st.lightSea, st.lightSea};
        GlobalConfig.NoSymbolOverlay = static_cast<std::uint8_t>(st.noOverlay);
        for (auto [x, y] : centres) {
            const MapCellCode plain =
                static_cast<MapCellCode>(MapCells[x][y] - MapCells[x][y] % 100 + MapCells[x][y] % 10);
            for (const int mark : marks) {
                const auto code = static_cast<MapCellCode>(plain + mark);
                SCOPED_TRACE(::testing::Message() << st.what << " cell " << x << "," << y << " code " << code);
                MapCells[x][y] = code;
                int kept = -1;
                for (int pattern = 0; pattern < 24; ++pattern) {
                    SCOPED_TRACE(::testing::Message() << "neighbours " << pattern);
                    // Each side and corner neighbour takes one of the marks, by a fixed scramble.
                    for (int k = 0; k < 8; ++k) {
                        static constexpr int dx[8] = {-1, 0, 1, -1, 1, -1, 0, 1}, dy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
                        const int nx = x + dx[k], ny = y + dy[k];
                        if (IsUnitCode(MapCells[nx][ny]) || (nx == 5 && ny == 2)) continue;
                        const MapCellCode base = static_cast<MapCellCode>(MapCells[nx][ny] - MapCells[nx][ny] % 100);
                        MapCells[nx][ny] = static_cast<MapCellCode>(
                            base + around[static_cast<std::size_t>((pattern * 7 + k * 5 + pattern * k) % 6)]);
                    }
                    DecodedOverlay = DecodedOverlayRecord{};
                    const CellResult first =
                        Snapshot(DrawMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0));
                    CellBitmap.Fill(kit::colors::Fuchsia);
                    DecodedOverlay = DecodedOverlayRecord{};
                    const CellResult kept2 =
                        Snapshot(DrawMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0));
                    CellBitmap.Fill(kit::colors::Fuchsia);
                    DecodedOverlay = DecodedOverlayRecord{};
                    const CellResult fresh =
                        Snapshot(PaintMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0));
                    EXPECT_TRUE(SameResult(first, fresh));
                    EXPECT_TRUE(SameResult(kept2, fresh));
                    // The areas around change nothing the store keeps for a cell drawn inside an
                    // area (a corner piece's cell is kept for the ships beside it too).
                    if (kept < 0) kept = ComposedCellsKept();
                    if (code % 10 == 0 && PaintsAroundAreaEdges(code)) {
                        EXPECT_EQ(ComposedCellsKept(), kept);
                    }
                }
            }
        }
    }
}

// A repaint that shows a cell straight from the store leaves the view, the canvas state and the
// decoded overlay as composing the cell into CellBitmap and copying it would.
TEST_F(ComposedCells, ACellShownStraightFromTheStoreLooksAsOneComposedAndCopied) {
    Use(LargeTileSize, false);
    NavalMap();
    MapCells[5][2] = 1;  // a corner piece from the overlay, beside a two-cell ship
    OverlayMap[5][2] = 1500;
    Place(60002, 50, 5, 3, 1);
    const std::vector<std::pair<int, int>> cells = {{1, 1}, {2, 2}, {3, 1}, {4, 5}, {5, 2}, {6, 3}, {2, 5}};
    RedrawTacticalMap();
    for (int round = 0; round < 2; ++round)
        for (auto [x, y] : cells) {
            SCOPED_TRACE(::testing::Message() << "round " << round << " cell " << x << "," << y);
            const MapCellCode code = MapCells[x][y];
            const int px = (x - 1) * LargeTileSize, py = (y - 1) * LargeTileSize;
            ekr_.Fill(kit::colors::Black);
            DecodedOverlay = DecodedOverlayRecord{};
            DrawMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
            CopyCellToMapView(px, py);
            const CellResult composed = Snapshot(0);
            const kit::Bitmap view = ekr_;
            ekr_.Fill(kit::colors::Black);
            CellBitmap.Fill(kit::colors::Fuchsia);
            DecodedOverlay = DecodedOverlayRecord{};
            ShowMapPosition(code, x, y, px, py);
            CellResult shown = Snapshot(0);
            shown.cell = composed.cell;  // CellBitmap may keep what it held
            EXPECT_TRUE(ekr_ == view);
            EXPECT_TRUE(SameResult(shown, composed));
        }
}

}  // namespace

// The naval store keeps one picture for the same composition wherever it lies; the tiles a
// position picks (the waves of the sea, the jungle over the land) keep their pictures apart.
TEST_F(ComposedCells, OnePictureServesEveryPlaceThatShowsTheSameComposition) {
    Use(LargeTileSize, false);
    CurrentMission.SeaStyle = 1;  // waves of period 3
    CurrentMission.LandStyle = 1;
    // Land tiles whose green quarter the jungle overlay replaces.
    LandTileImages = kit::ImageList(LargeTileSize, LargeTileSize, false);
    for (int i = 0; i < 50; ++i) {
        kit::Bitmap b(LargeTileSize, LargeTileSize, Flat(kLand, i));
        b.GetCanvas().brush.color = kit::colors::Green;
        b.GetCanvas().FillRect(kit::Rect{0, 0, LargeTileSize / 2, LargeTileSize / 2});
        LandTileImages.Add(b);
    }
    // Land in rows 1 and 2, so jungle cells six columns apart pick the same jungle tile.
    for (int x = 1; x <= ViewW; ++x) {
        MapCells[x][1] = 57100;
        MapCells[x][2] = 57100;
    }
    const Pair p = Repaint();
    EXPECT_TRUE(p.kept == p.fresh);
    // Row 3 and below are open sea: 3 x 3 wave tiles. The land of rows 1 and 2 picks jungle
    // tiles by column (columns 1 and 7, 2 and 8 alike) and by row: 6 x 2.
    EXPECT_EQ(p.keptCells, 9 + 12);
}

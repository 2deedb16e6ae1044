#include <cmath>

#include "battle/view/painter_internals.h"
#include "battle/view/space_sprites.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"

namespace {

CornerNeighbourTable MakeCornerNeighbours() {
    CornerNeighbourTable t;
    t[1][1] = {0, -1, 2};
    t[1][2] = {-1, 0, 1};
    t[2][1] = {0, -1, 1};
    t[2][2] = {1, 0, 2};
    t[3][1] = {0, 1, 2};
    t[3][2] = {1, 0, 1};
    t[4][1] = {0, 1, 1};
    t[4][2] = {-1, 0, 2};
    return t;
}

// Object class 44..76 -> (symbol number, ship type).
constexpr std::uint8_t MarkerTable[33][2] = {
    {8, 2},   {8, 3},   {8, 6},   {9, 10},  {9, 13},  {9, 16},  {10, 20}, {10, 30}, {10, 40}, {10, 43}, {10, 46},
    {11, 50}, {11, 53}, {11, 56}, {11, 60}, {11, 63}, {11, 66}, {12, 70}, {12, 73}, {12, 76}, {12, 71}, {12, 72},
    {12, 78}, {11, 51}, {11, 52}, {10, 23}, {10, 26}, {9, 18},  {11, 68}, {11, 58}, {11, 54}, {10, 48}, {12, 74}};

bool LightSeaOn() { return ForEdition(GlobalConfig.LightSeaTiles) != 0; }

void DrawGridMarks(int mark, int mode) {
    const GridMarkSymbols g = SplitTensOnes(mark, mode);
    const int m = mode == 1 ? -1 : 0;
    if (g.Major != 0) SymbolImages.Draw(CellBitmap, m, m, g.Major);
    if (g.Minor != 0) SymbolImages.Draw(CellBitmap, 0, 0, g.Minor);
}

// The piece of a two-cell ship in a neighbouring cell that reaches into (x, y).
bool DrawShipCornerPiece(int x, int y, int corner, int side) {
    if (corner < 1 || corner > 4) return false;
    for (int k = 1; k <= 2; ++k) {
        const CornerNeighbour& n = CornerNeighbours[corner][k];
        const int nx = x + n.dx, ny = y + n.dy;
        if (!IsOnGrid(nx, ny)) continue;
        const MapCellCode id = MapCells[nx][ny];
        if (!InFirstHundred(id)) continue;
        const UnitObject& u = UnitObjects[id];
        if (!HasTwoCellPictures(u.TypeId)) return false;
        const int row = UnitTypes[u.TypeId].CompanionRow - 100;
        const kit::ImageList& list = side == 0 ? NewUnitImages : NewEnemyUnitImages;
        list.Draw(CellBitmap, 0, 0, row * 8 + (n.half - 1) * 4 + (corner - 1));
        return true;
    }
    return false;
}

void DrawSpaceCornerPieces(int x, int y) {
    DecodeOverlayCell(x, y);
    for (int e = 1; e <= 2; ++e) {
        const OverlayPiece& p = DecodedOverlay.Entries[e];
        if (p.Code != 0 && !p.Hidden) CornerPieceImages.Draw(CellBitmap, 0, 0, p.PieceRow * 4 + p.Corner - 1);
    }
}

// The land tile of a space terrain class; -1 none.
int SpaceLandTile(int cls) {
    if (cls >= 370 && cls <= 374) return cls - 370;
    if (cls >= 555 && cls <= 599) return cls - 550;
    if (cls >= 375 && cls <= 509) return cls - 325;
    if (cls >= 296 && cls <= 360) return cls - 111;
    return -1;
}

void DrawSpaceMapPosition(MapCellCode code, int x, int y) {
    const bool strategic = StrategicViewShown && StrategicViewShown();
    kit::Canvas& cv = CellBitmap.GetCanvas();
    const kit::Pen savedPen = cv.pen;
    const kit::Brush savedBrush = cv.brush;

    if (code == 0) {
        SeaTileImages.Draw(CellBitmap, 0, 0, strategic ? PlainSeaTile : SeaTileIndex(x, y, 0));
        return;
    }
    const CellCodeDigits d = SplitCellCode(code);
    if (d.Ones > MaxCornerDigit) return;

    const bool cov13 = d.Coverage == 1 || d.Coverage == 3;
    const bool cov24 = d.Coverage == 2 || d.Coverage == 4;
    if (!strategic) {
        SeaTileImages.Draw(CellBitmap, 0, 0, SeaTileIndex(x, y, 0));
        if (cov13) SymbolImages.Draw(CellBitmap, 0, 0, SpaceSymbolRadarShade);
        if (cov24) SymbolImages.Draw(CellBitmap, 0, 0, SpaceSymbolSonarShade);
    } else {
        SeaTileImages.Draw(CellBitmap, 0, 0, cov24 ? 3 : cov13 ? 4 : 5);
    }

    if (d.Family == 0 && d.Class >= 1 && d.Class < ClassesPerFamily) {
        std::string first, second;
        SpacePlaceName(static_cast<std::uint8_t>(d.Class), first, second);
        cv.brush.style = kit::BrushStyle::Clear;
        cv.font.name = "ARIAL";
        cv.font.size = static_cast<int>(std::lround(8 * FontScale));
        cv.font.color = kit::colors::Yellow;
        cv.TextOut(0, 2, first);
        if (!second.empty()) cv.TextOut(0, 12, second);
        cv.brush = savedBrush;
    } else if (d.Family >= 1 && d.Family <= 7) {
        if (d.Class >= FirstObjectClass && d.Class <= LastSymbolClass) {
            SymbolImages.Draw(CellBitmap, 0, 0, d.Class - FirstObjectClass);
            if (IsOwnPortClass(d.Class)) SmallFlagImages.Draw(CellBitmap, 13, 29, PlayerNation - 1);
            if (IsEnemyPortClass(d.Class)) SmallFlagImages.Draw(CellBitmap, 13, 29, EnemyNation - 1);
        } else if (d.Class >= FirstMarkerClass) {
            for (int t = 1; t <= 79; ++t) {
                if (UnitTypes[t].WreckClass != d.Class - 36) continue;
                const int s = WreckSymbol(t);
                SymbolImages.Draw(CellBitmap, 0, 0, s - 1);
                EnemyMarkerImages.Draw(CellBitmap, 15, 32, UnitTypes[t].MapSpriteRow);
                break;
            }
        }
    } else if (d.Family >= 8) {
        const int tile = SpaceLandTile(d.Class);
        if (tile >= 0) LandTileImages.Draw(CellBitmap, 0, 0, tile);
        if (d.Coverage == 3 || d.Coverage == 4) {
            const int k = !strategic ? 0 : (MapCols == 24 ? 1 : 2);
            LandShoreImages.Draw(CellBitmap, 0, 0, k);
        }
    }

    if (d.Range == 1) {
        cv.pen.color = kit::colors::Aqua;
        cv.brush.color = kit::colors::Aqua;
        cv.brush.style = kit::BrushStyle::Solid;
        cv.Rectangle(19, 19, 21, 21);
        cv.brush = savedBrush;
    }
    if (d.Ones != 0) DrawSpaceCornerPieces(x, y);
    if (d.Range == 1) {
        cv.pen.color = kit::colors::Yellow;
        cv.Rectangle(19, 19, 22, 22);
    }
    cv.pen.color = savedPen.color;
}

}  // namespace

const CornerNeighbourTable CornerNeighbours = MakeCornerNeighbours();

int SeaTileIndex(int x, int y, int mode) {
    if (SpaceMode) return 7 + 3 * ((y - 1) % 3) + ((x - 1) % 3);
    const int style = CurrentMission.SeaStyle;
    // Only the two wave styles have a period; every other style shows the plain tile.
    if (mode != 0 || (style != 1 && style != 2)) return PlainSeaTile;
    const int period = style == 1 ? 3 : 6;
    const int base = style == 1 ? 6 : 15;
    return base + 1 + ((y - 1) % period) * period + ((x - 1) % period);
}

MarkerSprite MapObjectSprite(int objectClass) {
    if (objectClass < FirstMarkerClass || objectClass > LastMarkerClass) return {};
    const auto& e = MarkerTable[objectClass - FirstMarkerClass];
    return MarkerSprite{e[0], e[1]};
}

bool InFirstHundred(long id) {
    return (id > PlayerIdBase && id < PlayerIdBase + 100) || (id > EnemyIdBase && id < EnemyIdBase + 100);
}

GridMarkSymbols SplitTensOnes(int mark, int mode) {
    const int tens = (mark / 10) % 10, ones = mark % 10;
    const int sea = CurrentMission.SeaStyle;
    GridMarkSymbols g;
    if (tens != 0) g.Major = tens + SymbolMajorGridBase;
    if (ones != 0 && sea != 1 && sea != 2 && mode != 1) g.Minor = ones + SymbolMinorGridBase;
    return g;
}

std::uint16_t PaintMapPosition(MapCellCode code, std::int8_t x, std::int8_t y, std::uint8_t mode) {
    if (SpaceMode) {
        DrawSpaceMapPosition(code, x, y);
        return 0;
    }
    kit::Canvas& cv = CellBitmap.GetCanvas();
    const int grid = MapLayers[4][x][y];
    const int label = MapLayers[3][x][y];
    std::uint16_t result = 0;
    const kit::Color savedPen = cv.pen.color;

    SeaTileImages.Draw(CellBitmap, 0, 0, SeaTileIndex(x, y, mode));
    if (code == 0) {
        if (label != 0) {
            GeoLabelImages.Draw(CellBitmap, 0, 0, label - GeoLabelBase);
            result = 1;
        }
        if (grid != 0) {
            DrawGridMarks(grid, mode);
            result = 1;
        }
        return result;
    }
    // Codes above the terrain range are units; a painter never draws them as terrain.
    if (!IsTerrainCode(code)) return 0;
    const CellCodeDigits d = SplitCellCode(code);
    if (d.Ones > MaxCornerDigit) return 0;

    const bool lightSea = LightSeaOn() && mode == 0;
    const bool cov13 = d.Coverage == 1 || d.Coverage == 3;
    const bool cov24 = d.Coverage == 2 || d.Coverage == 4;
    if (!lightSea) {
        if (cov13) SymbolImages.Draw(CellBitmap, 0, 0, SymbolRadarShade);
        if (cov24) SymbolImages.Draw(CellBitmap, 0, 0, SymbolSonarShade);
    } else if (cov13 || cov24) {
        SeaTileLightImages.Draw(CellBitmap, 0, 0, SeaTileIndex(x, y, mode));
        if (cov24 && GlobalConfig.NoSymbolOverlay == 0) SymbolImages.Draw(CellBitmap, 0, 0, SymbolRadarShade);
    }

    if (grid != 0) {
        DrawGridMarks(grid, mode);
        result = 1;
    }

    const bool landFamily = d.Family >= FirstLandFamily && d.Family <= LastLandSetFamily;
    auto drawLand = [&](int tile) {
        result = 1;
        LandTileImages.Draw(CellBitmap, 0, 0, tile);
        if ((d.Coverage == 3 || d.Coverage == 4) && mode == 0) {
            if (!LightSeaOn()) {
                SymbolImages.Draw(CellBitmap, 0, 0, SymbolRadarShade);
            } else {
                SeaTileLightImages.Draw(CellBitmap, 0, 0, SeaTileIndex(x, y, 0));
                LandTileImages.SetBlendColor(kit::colors::Gray);
                LandTileImages.Draw(CellBitmap, 0, 0, tile, kit::ImageList::Blend25);
            }
        }
    };
    const int plainLandClass = ClassesPerFamily * d.Family;
    if ((d.Family == 0 && d.Class >= 1 && d.Class < ClassesPerFamily) || (landFamily && d.Class != plainLandClass)) {
        result = 1;
        if (d.Family == 0) {
            TextureImages.Draw(CellBitmap, 0, 0, d.Class - 1);
        } else {
            LandTileImages.Draw(CellBitmap, 0, 0, d.Family - 8);
            TextureImages.Draw(CellBitmap, 0, 0, d.Class - plainLandClass - 1);
        }
    } else if (d.Family >= 1 && d.Family < FirstLandFamily) {
        result = 1;
        const bool small = TileSize == SmallTileSize;
        if (d.Class >= FirstObjectClass && d.Class <= LastSymbolClass) {
            SymbolImages.Draw(CellBitmap, 0, 0, d.Class - FirstObjectClass);
            const int at = small ? 0 : 10;
            if (IsOwnPortClass(d.Class)) SmallFlagImages.Draw(CellBitmap, at, at, PlayerNation - 1);
            if (IsEnemyPortClass(d.Class)) SmallFlagImages.Draw(CellBitmap, at, at, EnemyNation - 1);
        } else if (d.Class >= FirstMarkerClass && d.Class <= LastMarkerClass) {
            const MarkerSprite s = MapObjectSprite(d.Class);
            SymbolImages.Draw(CellBitmap, 0, 0, s.Symbol - 1);
            EnemyMarkerImages.Draw(CellBitmap, small ? 15 : 26, small ? 26 : 38, UnitTypes[s.Type].MapSpriteRow);
        }
    } else if (landFamily) {
        drawLand(d.Family - FirstLandFamily);
    } else if (d.Family > LastLandSetFamily && d.Family <= LastLandFamily) {
        drawLand(d.Class - NumberedLandClassBase + FirstNumberedLandTile);
    }

    if (d.Range == 1) SymbolImages.Draw(CellBitmap, 0, 0, SymbolRangeMark);

    if (d.Ones != 0) {
        DecodeOverlayCell(x, y);
        for (int e = 1; e <= 2; ++e) {
            const OverlayPiece p = DecodedOverlay.Entries[e];
            if (p.Code == 0 || p.Hidden) continue;
            if (!DrawShipCornerPiece(x, y, p.Corner, p.EnemyPiece))
                CornerPieceImages.Draw(CellBitmap, 0, 0, p.PieceRow * 4 + p.Corner - 1);
        }
    }

    if (CurrentMission.LandStyle == 1 && d.Family >= FirstLandFamily && d.Family <= LastLandFamily) {
        if (TextureBrush.Width() != CellBitmap.Width() || TextureBrush.Height() != CellBitmap.Height())
            TextureBrush.SetSize(CellBitmap.Width(), CellBitmap.Height());
        JungleImages.Draw(TextureBrush, 0, 0, ((x + 5) % 6) + 6 * ((y + 5) % 6));
        TextureBrush.GetCanvas().DrawTransparent(0, 0, CellBitmap, kit::colors::Green);
        cv.Draw(0, 0, TextureBrush);
    }

    if (label != 0) {
        GeoLabelImages.Draw(CellBitmap, 0, 0, label - GeoLabelBase);
        result = 1;
    }

    if (d.Range == 1) {
        cv.pen.color = kit::colors::Yellow;
        if (TileSize == SmallTileSize)
            cv.Rectangle(19, 19, 22, 22);
        else
            cv.Rectangle(30, 30, 33, 33);
    }
    cv.pen.color = savedPen;
    return result;
}

std::uint8_t WreckSymbol(int type) {
    struct Band {
        int lo, hi;
        std::uint8_t symbol;
    };
    static constexpr Band bands[] = {{2, 8, 8},    {10, 16, 9},  {20, 23, 10}, {25, 28, 17}, {30, 33, 11},
                                     {35, 38, 14}, {40, 46, 12}, {50, 58, 13}, {63, 68, 15}, {70, 78, 16}};
    for (const Band& b : bands)
        if (type >= b.lo && type <= b.hi) return b.symbol;
    return 0;
}

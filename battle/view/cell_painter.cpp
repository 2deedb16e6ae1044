#include <cmath>

#include "battle/view/map_painters.h"
#include "battle/view/space_sprites.h"
#include "screens/global_config.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
#include "state/map_cells.h"
#include "state/scenario_records.h"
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
    {8, 2},   {8, 3},   {8, 6},   {9, 10},  {9, 13},  {9, 16},  {10, 20}, {10, 30}, {10, 40},
    {10, 43}, {10, 46}, {11, 50}, {11, 53}, {11, 56}, {11, 60}, {11, 63}, {11, 66}, {12, 70},
    {12, 73}, {12, 76}, {12, 71}, {12, 72}, {12, 78}, {11, 51}, {11, 52}, {10, 23}, {10, 26},
    {9, 18},  {11, 68}, {11, 58}, {11, 54}, {10, 48}, {12, 74}};

struct CodeDigits {
    int cls, tens, ones, family, coverage, range;
};

CodeDigits Split(MapCellCode code) {
    CodeDigits d;
    d.cls = code / 100;
    d.tens = (code % 100) / 10;
    d.ones = code % 10;
    d.family = d.cls / 37;
    d.coverage = d.tens % 5;
    d.range = d.tens / 5;
    return d;
}

bool LightSeaOn() {
    return EditionIndex < GlobalConfig.LightSeaTiles.size() &&
           GlobalConfig.LightSeaTiles[EditionIndex] != 0;
}

bool OnGrid(int x, int y) { return x >= 1 && x <= MapSide && y >= 1 && y <= MapSide; }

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
        if (!OnGrid(nx, ny)) continue;
        const MapCellCode id = MapCells[nx][ny];
        if (!InFirstHundred(id)) continue;
        const UnitObject& u = UnitObjects[id];
        if (!InSet(TwoCellTypes, u.TypeId)) return false;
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
        if (p.Code != 0 && !p.Hidden)
            CornerPieceImages.Draw(CellBitmap, 0, 0, p.PieceRow * 4 + p.Corner - 1);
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
        SeaTileImages.Draw(CellBitmap, 0, 0, strategic ? 5 : SeaTileIndex(x, y, 0));
        return;
    }
    const CodeDigits d = Split(code);
    if (d.ones >= 5) return;

    const bool cov13 = d.coverage == 1 || d.coverage == 3;
    const bool cov24 = d.coverage == 2 || d.coverage == 4;
    if (!strategic) {
        SeaTileImages.Draw(CellBitmap, 0, 0, SeaTileIndex(x, y, 0));
        if (cov13) SymbolImages.Draw(CellBitmap, 0, 0, 19);
        if (cov24) SymbolImages.Draw(CellBitmap, 0, 0, 20);
    } else {
        SeaTileImages.Draw(CellBitmap, 0, 0, cov24 ? 3 : cov13 ? 4 : 5);
    }

    if (d.family == 0 && d.cls >= 1 && d.cls <= 36) {
        std::string first, second;
        SpacePlaceName(static_cast<std::uint8_t>(d.cls), first, second);
        cv.brush.style = kit::BrushStyle::Clear;
        cv.font.name = "ARIAL";
        cv.font.size = static_cast<int>(std::lround(8 * FontScale));
        cv.font.color = kit::colors::Yellow;
        cv.TextOut(0, 2, first);
        if (!second.empty()) cv.TextOut(0, 12, second);
        cv.brush = savedBrush;
    } else if (d.family >= 1 && d.family <= 7) {
        if (d.cls >= 37 && d.cls <= 43) {
            SymbolImages.Draw(CellBitmap, 0, 0, d.cls - 37);
            if (d.cls == 37 || d.cls == 39) SmallFlagImages.Draw(CellBitmap, 13, 29, PlayerNation - 1);
            if (d.cls == 38 || d.cls == 40) SmallFlagImages.Draw(CellBitmap, 13, 29, EnemyNation - 1);
        } else if (d.cls >= 44) {
            for (int t = 1; t <= 79; ++t) {
                if (UnitTypes[t].WreckClass != d.cls - 36) continue;
                const int s = WreckSymbol(t);
                SymbolImages.Draw(CellBitmap, 0, 0, s - 1);
                EnemyMarkerImages.Draw(CellBitmap, 15, 32, UnitTypes[t].MapSpriteRow);
                break;
            }
        }
    } else if (d.family >= 8) {
        const int tile = SpaceLandTile(d.cls);
        if (tile >= 0) LandTileImages.Draw(CellBitmap, 0, 0, tile);
        if (d.coverage == 3 || d.coverage == 4) {
            const int k = !strategic ? 0 : (MapCols == 24 ? 1 : 2);
            LandShoreImages.Draw(CellBitmap, 0, 0, k);
        }
    }

    if (d.range == 1) {
        cv.pen.color = kit::colors::Aqua;
        cv.brush.color = kit::colors::Aqua;
        cv.brush.style = kit::BrushStyle::Solid;
        cv.Rectangle(19, 19, 21, 21);
        cv.brush = savedBrush;
    }
    if (d.ones != 0) DrawSpaceCornerPieces(x, y);
    if (d.range == 1) {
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
    if (mode != 0 || (style != 1 && style != 2)) return 5;
    const int period = style == 1 ? 3 : 6;
    const int base = style == 1 ? 6 : 15;
    return base + 1 + ((y - 1) % period) * period + ((x - 1) % period);
}

MarkerSprite MapObjectSprite(int objectClass) {
    if (objectClass < 44 || objectClass > 76) return {};
    const auto& e = MarkerTable[objectClass - 44];
    return MarkerSprite{e[0], e[1]};
}

bool InFirstHundred(long id) {
    return (id > PlayerIdBase && id < PlayerIdBase + 100) || (id > EnemyIdBase && id < EnemyIdBase + 100);
}

GridMarkSymbols SplitTensOnes(int mark, int mode) {
    const int tens = (mark / 10) % 10, ones = mark % 10;
    const int sea = CurrentMission.SeaStyle;
    GridMarkSymbols g;
    if (tens != 0) g.Major = tens + 19;
    if (ones != 0 && sea != 1 && sea != 2 && mode != 1) g.Minor = ones + 16;
    return g;
}

std::uint16_t DrawMapPosition(MapCellCode code, std::int8_t x, std::int8_t y, std::uint8_t mode) {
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
            GeoLabelImages.Draw(CellBitmap, 0, 0, label - 900);
            result = 1;
        }
        if (grid != 0) {
            DrawGridMarks(grid, mode);
            result = 1;
        }
        return result;
    }
    // Codes above the terrain range are units; a painter never draws them as terrain.
    if (code > 59900) return 0;
    const CodeDigits d = Split(code);
    if (d.ones >= 5) return 0;

    const bool lightSea = LightSeaOn() && mode == 0;
    const bool cov13 = d.coverage == 1 || d.coverage == 3;
    const bool cov24 = d.coverage == 2 || d.coverage == 4;
    if (!lightSea) {
        if (cov13) SymbolImages.Draw(CellBitmap, 0, 0, 4);
        if (cov24) SymbolImages.Draw(CellBitmap, 0, 0, 5);
    } else if (cov13 || cov24) {
        SeaTileLightImages.Draw(CellBitmap, 0, 0, SeaTileIndex(x, y, mode));
        if (cov24 && GlobalConfig.NoSymbolOverlay == 0) SymbolImages.Draw(CellBitmap, 0, 0, 4);
    }

    if (grid != 0) {
        DrawGridMarks(grid, mode);
        result = 1;
    }

    const bool landFamily = d.family >= 10 && d.family <= 14;
    auto drawLand = [&](int tile) {
        result = 1;
        LandTileImages.Draw(CellBitmap, 0, 0, tile);
        if ((d.coverage == 3 || d.coverage == 4) && mode == 0) {
            if (!LightSeaOn()) {
                SymbolImages.Draw(CellBitmap, 0, 0, 4);
            } else {
                SeaTileLightImages.Draw(CellBitmap, 0, 0, SeaTileIndex(x, y, 0));
                LandTileImages.SetBlendColor(kit::colors::Gray);
                LandTileImages.Draw(CellBitmap, 0, 0, tile, kit::ImageList::Blend25);
            }
        }
    };
    if ((d.family == 0 && d.cls >= 1 && d.cls <= 36) || (landFamily && d.cls != 37 * d.family)) {
        result = 1;
        if (d.family == 0) {
            TextureImages.Draw(CellBitmap, 0, 0, d.cls - 1);
        } else {
            LandTileImages.Draw(CellBitmap, 0, 0, d.family - 8);
            TextureImages.Draw(CellBitmap, 0, 0, d.cls - 37 * d.family - 1);
        }
    } else if (d.family >= 1 && d.family <= 9) {
        result = 1;
        const bool small = TileSize == 42;
        if (d.cls >= 37 && d.cls <= 43) {
            SymbolImages.Draw(CellBitmap, 0, 0, d.cls - 37);
            const int at = small ? 0 : 10;
            if (d.cls == 37 || d.cls == 39) SmallFlagImages.Draw(CellBitmap, at, at, PlayerNation - 1);
            if (d.cls == 38 || d.cls == 40) SmallFlagImages.Draw(CellBitmap, at, at, EnemyNation - 1);
        } else if (d.cls >= 44 && d.cls <= 76) {
            const MarkerSprite s = MapObjectSprite(d.cls);
            SymbolImages.Draw(CellBitmap, 0, 0, s.Symbol - 1);
            EnemyMarkerImages.Draw(CellBitmap, small ? 15 : 26, small ? 26 : 38,
                                   UnitTypes[s.Type].MapSpriteRow);
        }
    } else if (landFamily) {
        drawLand(d.family - 10);
    } else if (d.family == 15 || d.family == 16) {
        drawLand(d.cls - 555 + 5);
    }

    if (d.range == 1) SymbolImages.Draw(CellBitmap, 0, 0, 23);

    if (d.ones != 0) {
        DecodeOverlayCell(x, y);
        for (int e = 1; e <= 2; ++e) {
            const OverlayPiece p = DecodedOverlay.Entries[e];
            if (p.Code == 0 || p.Hidden) continue;
            if (!DrawShipCornerPiece(x, y, p.Corner, p.EnemyPiece))
                CornerPieceImages.Draw(CellBitmap, 0, 0, p.PieceRow * 4 + p.Corner - 1);
        }
    }

    if (CurrentMission.LandStyle == 1 && d.family >= 10 && d.family <= 16) {
        if (TextureBrush.Width() != CellBitmap.Width() || TextureBrush.Height() != CellBitmap.Height())
            TextureBrush.SetSize(CellBitmap.Width(), CellBitmap.Height());
        JungleImages.Draw(TextureBrush, 0, 0, ((x + 5) % 6) + 6 * ((y + 5) % 6));
        TextureBrush.GetCanvas().DrawTransparent(0, 0, CellBitmap, kit::colors::Green);
        cv.Draw(0, 0, TextureBrush);
    }

    if (label != 0) {
        GeoLabelImages.Draw(CellBitmap, 0, 0, label - 900);
        result = 1;
    }

    if (d.range == 1) {
        cv.pen.color = kit::colors::Yellow;
        if (TileSize == 42)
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
    static constexpr Band bands[] = {{2, 8, 8},    {10, 16, 9},  {20, 23, 10}, {25, 28, 17},
                                     {30, 33, 11}, {35, 38, 14}, {40, 46, 12}, {50, 58, 13},
                                     {63, 68, 15}, {70, 78, 16}};
    for (const Band& b : bands)
        if (type >= b.lo && type <= b.hi) return b.symbol;
    return 0;
}

#include <array>
#include <cmath>
#include <vector>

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

// ---- area marks ----

// How one area looks: a tint over the cell, and along its border a line of `edgeWidth` pixels
// inside a one-pixel dark rim, so the edge reads on the dark sea and on light land alike.
struct AreaLook {
    kit::Color tint;
    int tintPercent;
    kit::Color edge;
    int edgeWidth;
};
constexpr kit::Color AreaRim{16, 20, 28};
constexpr int AreaRimPercent = 55;
// The reach: a warm light veil inside a gold line, the stronger of the two, as it is what a click
// may choose. Over black space the veil is fainter, so it glows rather than muddies.
constexpr AreaLook ReachLook{{255, 242, 206}, 22, {255, 208, 64}, 2};
constexpr AreaLook SpaceReachLook{{255, 226, 150}, 16, {255, 208, 64}, 2};
// Sensor coverage: a pale cool veil; radar and sonar together a little stronger.
constexpr AreaLook RadarLook{{214, 232, 255}, 16, {222, 238, 255}, 1};
constexpr AreaLook SonarLook{{180, 240, 236}, 24, {222, 238, 255}, 1};
// The space program's coverage on black space: blue.
constexpr AreaLook SpaceRadarLook{{96, 150, 255}, 20, {150, 190, 255}, 1};
constexpr AreaLook SpaceSonarLook{{96, 200, 255}, 28, {150, 190, 255}, 1};

constexpr int NeighbourDx[8] = {0, -1, 1, 0, -1, 1, -1, 1};
constexpr int NeighbourDy[8] = {-1, 0, 0, 1, -1, -1, 1, 1};
enum : std::uint8_t {
    North = 1,
    West = 2,
    East = 4,
    South = 8,
    NorthWest = 16,
    NorthEast = 32,
    SouthWest = 64,
    SouthEast = 128,
};

// The bottom terrain code of a map cell, or -1 where the chain of units does not end in one
// (a painter never throws for a neighbour's state).
long BottomCodeOrNone(int x, int y) {
    long code = MapCells[x][y];
    for (int step = 0; step < 8 && IsUnitCode(code); ++step) code = UnitObjects[code].Background;
    return IsTerrainCode(code) ? code : -1;
}

std::uint32_t Mix(std::uint32_t under, kit::Color over, int percent) {
    const kit::Color u = kit::Color::FromPixel(under);
    auto ch = [percent](int a, int b) {
        return static_cast<std::uint8_t>((a * (100 - percent) + b * percent + 50) / 100);
    };
    return kit::Color(ch(u.r, over.r), ch(u.g, over.g), ch(u.b, over.b)).Pixel();
}

// The tint goes over every pixel of a cell. Each channel is mixed as a whole number: the sums
// stay below 2^16 for a percent of 0..100, so the loop runs on 16-bit lanes; a percent outside
// that range (never one of the looks above) goes through tables of the same sums.
// Built for wider vector units too where the processor has them: the same whole-number sums.
[[gnu::target_clones("avx2", "default")]] void TintCell(kit::Bitmap& b, const AreaLook& look) {
    std::uint32_t* p = b.Data();
    std::uint32_t* const end = p + static_cast<std::size_t>(b.Width()) * b.Height();
    if (look.tintPercent >= 0 && look.tintPercent <= 100) {
        const auto keep = static_cast<std::uint16_t>(100 - look.tintPercent);
        const auto addR = static_cast<std::uint16_t>(look.tint.r * look.tintPercent + 50);
        const auto addG = static_cast<std::uint16_t>(look.tint.g * look.tintPercent + 50);
        const auto addB = static_cast<std::uint16_t>(look.tint.b * look.tintPercent + 50);
        for (; p != end; ++p) {
            const std::uint32_t v = *p;
            const auto r =
                static_cast<std::uint16_t>(static_cast<std::uint16_t>(((v >> 16) & 0xFF) * keep + addR) / 100);
            const auto g =
                static_cast<std::uint16_t>(static_cast<std::uint16_t>(((v >> 8) & 0xFF) * keep + addG) / 100);
            const auto bl = static_cast<std::uint16_t>(static_cast<std::uint16_t>((v & 0xFF) * keep + addB) / 100);
            *p = (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | bl;
        }
        return;
    }
    std::array<std::array<std::uint32_t, 256>, 3> mixed{};
    const int over[3] = {look.tint.r, look.tint.g, look.tint.b};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v) {
            const auto m =
                static_cast<std::uint32_t>((v * (100 - look.tintPercent) + over[c] * look.tintPercent + 50) / 100);
            mixed[c][v] = m << (16 - 8 * c);
        }
    for (; p != end; ++p) {
        const std::uint32_t v = *p;
        *p = mixed[0][(v >> 16) & 0xFF] | mixed[1][(v >> 8) & 0xFF] | mixed[2][v & 0xFF];
    }
}

// The pixels of an area's edge in a w x h cell whose neighbours in the area are `inside`, for a
// band of `band` pixels: a band along each side that borders the outside, and a square in each
// corner where the outside touches only diagonally, so the line runs on around an inner corner.
// Each entry is a pixel's offset in the cell, times two, plus one on the dark rim.
std::vector<std::uint32_t> AreaEdgePixels(std::uint8_t inside, int band, int w, int h) {
    std::vector<std::uint32_t> pixels;
    const bool n = !(inside & North), wst = !(inside & West), e = !(inside & East), s = !(inside & South);
    const bool nw = (inside & North) && (inside & West) && !(inside & NorthWest);
    const bool ne = (inside & North) && (inside & East) && !(inside & NorthEast);
    const bool sw = (inside & South) && (inside & West) && !(inside & SouthWest);
    const bool se = (inside & South) && (inside & East) && !(inside & SouthEast);
    if (!(n || wst || e || s || nw || ne || sw || se)) return pixels;
    for (int y = 0; y < h; ++y) {
        const int dn = y, ds = h - 1 - y;
        const bool middleRow = dn >= band && ds >= band;
        for (int x = 0; x < w; ++x) {
            // Away from the top and bottom bands only the side bands can carry the edge.
            if (middleRow && x >= band && x < w - band) {
                x = w - band - 1;
                continue;
            }
            const int dw = x, de = w - 1 - x;
            bool rim = (n && dn == 0) || (s && ds == 0) || (wst && dw == 0) || (e && de == 0);
            bool line = (n && dn < band) || (s && ds < band) || (wst && dw < band) || (e && de < band);
            // An inner corner's square carries on the rims of the two neighbours' edges.
            auto corner = [&](bool on, int dx, int dy) {
                if (!on || dx >= band || dy >= band) return;
                line = true;
                rim = rim || dx == 0 || dy == 0;
            };
            corner(nw, dw, dn);
            corner(ne, de, dn);
            corner(sw, dw, ds);
            corner(se, de, ds);
            if (rim || line) pixels.push_back(static_cast<std::uint32_t>(y * w + x) * 2 + (rim ? 1 : 0));
        }
    }
    return pixels;
}

// The pixels of an area's edge in a w x h cell whose neighbours in the area are `inside`, for a
// look's band. The pixels of each shape are found once and kept, keyed on what decides them.
const std::vector<std::uint32_t>& EdgeShape(std::uint8_t inside, const AreaLook& look, int w, int h) {
    const int band = 1 + look.edgeWidth;
    struct Key {
        std::uint8_t inside;
        int band, w, h;
        bool operator==(const Key&) const = default;
    };
    struct Shape {
        Key key;
        std::vector<std::uint32_t> pixels;
    };
    static std::vector<Shape> shapes;
    const Key key{inside, band, w, h};
    for (const Shape& sh : shapes)
        if (sh.key == key) return sh.pixels;
    // Cells change size only with the tile size: the shapes of another size are dropped.
    std::erase_if(shapes, [&](const Shape& sh) { return sh.key.w != w || sh.key.h != h; });
    shapes.push_back(Shape{key, AreaEdgePixels(inside, band, w, h)});
    return shapes.back().pixels;
}

// The dark rim mixed over a pixel, channel by channel from tables of Mix's sums.
std::uint32_t OnRim(std::uint32_t under) {
    static const auto rim = [] {
        std::array<std::array<std::uint32_t, 256>, 3> t{};
        const int over[3] = {AreaRim.r, AreaRim.g, AreaRim.b};
        for (int c = 0; c < 3; ++c)
            for (int v = 0; v < 256; ++v)
                t[static_cast<std::size_t>(c)][static_cast<std::size_t>(v)] =
                    static_cast<std::uint32_t>((v * (100 - AreaRimPercent) + over[c] * AreaRimPercent + 50) / 100)
                    << (16 - 8 * c);
        return t;
    }();
    return rim[0][(under >> 16) & 0xFF] | rim[1][(under >> 8) & 0xFF] | rim[2][under & 0xFF];
}

// The edge of an area inside cell b, whose neighbours in the area are `inside`.
void DrawAreaEdge(kit::Bitmap& b, std::uint8_t inside, const AreaLook& look) {
    const int w = b.Width(), h = b.Height();
    if (w <= 0 || h <= 0) return;
    std::uint32_t* data = b.Data();
    const std::uint32_t edge = look.edge.Pixel();
    for (const std::uint32_t e : EdgeShape(inside, look, w, h)) {
        std::uint32_t& px = data[e >> 1];
        px = (e & 1) != 0 ? OnRim(px) : edge;
    }
}

// The pixels of a cell's border band, as wide as the widest coverage edge, kept from before the
// reach's tint went over it: a coverage edge runs under the reach's tint.
constexpr int UnderlayBand = 2;
static_assert(1 + RadarLook.edgeWidth <= UnderlayBand && 1 + SonarLook.edgeWidth <= UnderlayBand &&
              1 + SpaceRadarLook.edgeWidth <= UnderlayBand && 1 + SpaceSonarLook.edgeWidth <= UnderlayBand);
// Where pixel (x, y) of the band lies in the kept pixels: the top rows, the bottom rows, then
// the left and right ends of each row between.
std::size_t UnderlayIndex(int x, int y, int w, int h) {
    const int b = UnderlayBand;
    if (y < b) return static_cast<std::size_t>(y * w + x);
    if (y >= h - b) return static_cast<std::size_t>((b + y - (h - b)) * w + x);
    return static_cast<std::size_t>(2 * b * w + (y - b) * 2 * b + (x < b ? x : b + x - (w - b)));
}
void KeepUnderlay(const kit::Bitmap& cell, std::vector<std::uint32_t>& underlay) {
    const int w = cell.Width(), h = cell.Height(), b = UnderlayBand;
    underlay.assign(static_cast<std::size_t>(2 * b * w + std::max(0, h - 2 * b) * 2 * b), 0);
    const std::uint32_t* data = cell.Data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (y < b || y >= h - b || x < b || x >= w - b)
                underlay[UnderlayIndex(x, y, w, h)] = data[static_cast<std::size_t>(y) * w + x];
}

// A coverage edge under a reach tint that is already on the cell: each edge pixel is made from
// the kept pixel beneath it, then tinted as the reach tints every pixel.
void DrawAreaEdgeUnderTint(kit::Bitmap& b, std::uint8_t inside, const AreaLook& look, const AreaLook& tint,
                           const std::vector<std::uint32_t>& underlay) {
    const int w = b.Width(), h = b.Height();
    if (w <= 2 * UnderlayBand || h <= 2 * UnderlayBand) return;
    std::uint32_t* data = b.Data();
    const std::uint32_t edge = look.edge.Pixel();
    for (const std::uint32_t e : EdgeShape(inside, look, w, h)) {
        const std::uint32_t at = e >> 1;
        const int x = static_cast<int>(at % static_cast<std::uint32_t>(w)), y = static_cast<int>(at / w);
        const std::uint32_t under = underlay[UnderlayIndex(x, y, w, h)];
        const std::uint32_t px = (e & 1) != 0 ? OnRim(under) : edge;
        data[at] = Mix(px, tint.tint, tint.tintPercent);
    }
}

// Whether a terrain code lies in the coverage area as drawn: covered sea, and land where the
// naval program marks anti-air cover (coverage 3 and 4); land hides the other digits.
bool CoverageShownIn(MapCellCode code, bool space) {
    if (code == 0) return false;
    const CellCodeDigits d = SplitCellCode(code);
    if (d.Coverage == 0) return false;
    if (!DecodeTerrainCode(code, space).IsLand) return true;
    return !space && d.Coverage >= 3;
}

// The areas each terrain code lies in, for both programs, worked out once: the painters ask it
// of the eight neighbours of every marked cell they compose or refresh.
// A code whose digits do not decode in a program is asked again when painted, so the painter
// reports it as it always has.
enum : std::uint8_t {
    InReach = 1,
    InNavalCoverage = 2,
    InSpaceCoverage = 4,
    NavalUndecodable = 8,
    SpaceUndecodable = 16,
};
using AreaFlagTable = std::array<std::uint8_t, LastTerrainCode + 1>;
AreaFlagTable MakeAreaFlags() {
    AreaFlagTable f{};
    for (int code = 1; code <= LastTerrainCode; ++code) {
        const auto c = static_cast<MapCellCode>(code);
        std::uint8_t v = SplitCellCode(c).Range == 1 ? InReach : 0;
        for (const bool space : {false, true}) {
            try {
                if (CoverageShownIn(c, space)) v |= space ? InSpaceCoverage : InNavalCoverage;
            } catch (const RangeError&) {
                v |= space ? SpaceUndecodable : NavalUndecodable;
            }
        }
        f[static_cast<std::size_t>(code)] = v;
    }
    return f;
}
// Made on first use, so a program that never paints a map never builds it.
AreaFlagTable AreaFlags{};
bool AreaFlagsMade = false;
[[gnu::noinline]] void MakeAreaFlagsOnce() {
    AreaFlags = MakeAreaFlags();
    AreaFlagsMade = true;
}
inline std::uint8_t AreasOfCode(long code) {
    if (!AreaFlagsMade) MakeAreaFlagsOnce();
    return IsTerrainCode(code) ? AreaFlags[static_cast<std::size_t>(code)] : std::uint8_t{0};
}

// The areas a code lies in as this program draws them: bit 0 the reach, bit 1 the coverage.
[[gnu::noinline]] std::uint8_t AreasShownDecoding(long code, std::uint8_t f) {
    const bool covered = CoverageShownIn(static_cast<MapCellCode>(code), SpaceMode != 0);
    return static_cast<std::uint8_t>((f & InReach) | (covered ? 2 : 0));
}
inline std::uint8_t AreasShown(long code) {
    const std::uint8_t f = AreasOfCode(code);
    const bool space = SpaceMode != 0;
    if ((f & (space ? SpaceUndecodable : NavalUndecodable)) != 0) return AreasShownDecoding(code, f);
    const bool covered = (f & (space ? InSpaceCoverage : InNavalCoverage)) != 0;
    return static_cast<std::uint8_t>((f & InReach) | (covered ? 2 : 0));
}

bool CoverageShown(long code) { return (AreasShown(code) & 2) != 0; }

// How much of a cell a composition paints: all of it; everything short of the area edges and
// what goes over them (the tints are drawn); or only those, over a picture of the first kind.
enum class CellPass { Whole, UnderEdges, OverEdges };

// The tint and the edge of the areas cell (x, y) lies in, by its code's digits. The edges are
// drawn in the tactical view only (mode 0): the strategic view shrinks its cells. A pass that
// stops under the edges keeps, in underlay, the border beneath the reach's tint where a coverage
// edge will run; the pass over the edges reads it back.
struct Underlay {
    std::vector<std::uint32_t>* keep = nullptr;        // filled by the pass under the edges
    const std::vector<std::uint32_t>* read = nullptr;  // read by the pass over them
    const AreaNeighbours* around = nullptr;            // the neighbours, when the caller has them
};
void DrawAreaMarks(MapCellCode code, int x, int y, bool edges, bool tintCoverage, CellPass pass = CellPass::Whole,
                   Underlay underlay = {}) {
    const CellCodeDigits d = SplitCellCode(code);
    const bool cov24 = d.Coverage == 2 || d.Coverage == 4;
    const bool space = SpaceMode != 0;
    const AreaLook& coverage = space ? (cov24 ? SpaceSonarLook : SpaceRadarLook) : (cov24 ? SonarLook : RadarLook);
    const AreaLook& reach = space ? SpaceReachLook : ReachLook;
    const bool covered = CoverageShown(code), inReach = d.Range == 1;
    const bool under = pass != CellPass::OverEdges, over = pass != CellPass::UnderEdges;
    const AreaNeighbours around = !over                        ? AreaNeighbours{}
                                  : !edges                     ? AreaNeighbours{0xFF, 0xFF}
                                  : underlay.around != nullptr ? *underlay.around
                                                               : AreaNeighboursOf(x, y);
    if (covered) {
        if (under && tintCoverage) TintCell(CellBitmap, coverage);
        if (pass == CellPass::Whole) DrawAreaEdge(CellBitmap, around.coverage, coverage);
        if (pass == CellPass::UnderEdges && inReach && underlay.keep != nullptr)
            KeepUnderlay(CellBitmap, *underlay.keep);
        if (pass == CellPass::OverEdges) {
            if (!inReach)
                DrawAreaEdge(CellBitmap, around.coverage, coverage);
            else if (underlay.read != nullptr)
                DrawAreaEdgeUnderTint(CellBitmap, around.coverage, coverage, reach, *underlay.read);
        }
    }
    if (inReach) {
        if (under) TintCell(CellBitmap, reach);
        if (over) DrawAreaEdge(CellBitmap, around.reach, reach);
    }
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

    // The strategic view tells coverage by its sea tile; the reach is tinted in both views.
    if (!strategic)
        DrawAreaMarks(code, x, y, true, true);
    else if (d.Range == 1)
        DrawAreaMarks(static_cast<MapCellCode>(d.Class * 100 + 50 + d.Ones), x, y, false, false);
    if (d.Ones != 0) DrawSpaceCornerPieces(x, y);
    cv.pen.color = savedPen.color;
}

}  // namespace

const CornerNeighbourTable CornerNeighbours = MakeCornerNeighbours();

AreaNeighbours AreaNeighboursOf(int x, int y) {
    AreaNeighbours a;
    for (int k = 0; k < 8; ++k) {
        const int nx = x + NeighbourDx[k], ny = y + NeighbourDy[k];
        if (!IsOnMap(nx, ny)) continue;
        const std::uint8_t in = AreasShown(BottomCodeOrNone(nx, ny));
        const auto bit = static_cast<std::uint8_t>(1u << k);
        if ((in & 1) != 0) a.reach |= bit;
        if ((in & 2) != 0) a.coverage |= bit;
    }
    return a;
}

AreaNeighbours AreaEdgesOf(int x, int y) {
    if (!IsOnMap(x, y)) return {};
    const std::uint8_t in = AreasShown(BottomCodeOrNone(x, y));
    if (in == 0) return {};
    AreaNeighbours a = AreaNeighboursOf(x, y);
    if ((in & 1) == 0) a.reach = 0;
    if ((in & 2) == 0) a.coverage = 0;
    return a;
}

bool InMarkedArea(int x, int y) { return IsOnMap(x, y) && AreasShown(BottomCodeOrNone(x, y)) != 0; }

AreaBlock AreaBlockAround(int x, int y) {
    AreaBlock b;
    auto read = [&](int dx, int dy) {
        if (IsOnMap(x + dx, y + dy)) b.in[dx + 2][dy + 2] = AreasShown(BottomCodeOrNone(x + dx, y + dy));
    };
    bool neighbourMarked = false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            read(dx, dy);
            neighbourMarked = neighbourMarked || ((dx != 0 || dy != 0) && b.Marked(dx, dy));
        }
    // The outer ring matters only to the edges of a marked neighbour.
    if (!neighbourMarked) return b;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (dx == -2 || dx == 2 || dy == -2 || dy == 2) read(dx, dy);
    return b;
}

AreaNeighbours AreaBlock::EdgesAt(int dx, int dy) const {
    const std::uint8_t here = in[dx + 2][dy + 2];
    AreaNeighbours a;
    if (here == 0) return a;
    for (int k = 0; k < 8; ++k) {
        const std::uint8_t n = in[dx + 2 + NeighbourDx[k]][dy + 2 + NeighbourDy[k]] & here;
        const auto bit = static_cast<std::uint8_t>(1u << k);
        if ((n & 1) != 0) a.reach |= bit;
        if ((n & 2) != 0) a.coverage |= bit;
    }
    return a;
}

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

namespace {

// The naval cell painter, in one pass or in two around the area edges (see CellPass).
std::uint16_t PaintNavalCell(MapCellCode code, int x, int y, std::uint8_t mode, CellPass pass, Underlay underlay) {
    kit::Canvas& cv = CellBitmap.GetCanvas();
    const int grid = MapLayers[4][x][y];
    const int label = MapLayers[3][x][y];
    std::uint16_t result = 0;
    const kit::Color savedPen = cv.pen.color;
    const bool under = pass != CellPass::OverEdges, over = pass != CellPass::UnderEdges;

    if (under) SeaTileImages.Draw(CellBitmap, 0, 0, SeaTileIndex(x, y, mode));
    // The strategic view writes the names over its shrunk map at a readable size instead.
    const bool labelHere = label != 0 && mode != 1;
    if (code == 0) {
        if (labelHere) {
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
    const bool tintCoverage = !lightSea || (cov24 && GlobalConfig.NoSymbolOverlay == 0);
    // The jungle texture replaces the land's pure green, so over jungle the areas come after it.
    const bool jungle = CurrentMission.LandStyle == 1 && d.Family >= FirstLandFamily && d.Family <= LastLandFamily;
    const bool landFamily = d.Family >= FirstLandFamily && d.Family <= LastLandSetFamily;
    const int plainLandClass = ClassesPerFamily * d.Family;

    if (under) {
        // With the light sea a covered cell shows the light tile, which is its tint; sonar cover
        // adds the tint over it unless the setting asks for no overlay.
        if (lightSea && (cov13 || cov24)) SeaTileLightImages.Draw(CellBitmap, 0, 0, SeaTileIndex(x, y, mode));
        if (grid != 0) {
            DrawGridMarks(grid, mode);
            result = 1;
        }
        auto drawLand = [&](int tile) {
            result = 1;
            LandTileImages.Draw(CellBitmap, 0, 0, tile);
            if ((d.Coverage == 3 || d.Coverage == 4) && mode == 0) {
                // Anti-air cover over land: the area tint, or with the light sea the land blended
                // over the light tile.
                if (LightSeaOn()) {
                    SeaTileLightImages.Draw(CellBitmap, 0, 0, SeaTileIndex(x, y, 0));
                    LandTileImages.SetBlendColor(kit::colors::Gray);
                    LandTileImages.Draw(CellBitmap, 0, 0, tile, kit::ImageList::Blend25);
                }
            }
        };
        if ((d.Family == 0 && d.Class >= 1 && d.Class < ClassesPerFamily) ||
            (landFamily && d.Class != plainLandClass)) {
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
    }
    auto drawAreas = [&] { DrawAreaMarks(code, x, y, mode == 0, tintCoverage, pass, underlay); };
    if (!jungle) drawAreas();

    // The corner pieces lie over the areas, except over jungle, where the texture goes over them.
    if (d.Ones != 0 && (jungle ? under : over)) {
        DecodeOverlayCell(x, y);
        for (int e = 1; e <= 2; ++e) {
            const OverlayPiece p = DecodedOverlay.Entries[e];
            if (p.Code == 0 || p.Hidden) continue;
            if (!DrawShipCornerPiece(x, y, p.Corner, p.EnemyPiece))
                CornerPieceImages.Draw(CellBitmap, 0, 0, p.PieceRow * 4 + p.Corner - 1);
        }
    } else if (d.Ones != 0) {
        // The overlay is left decoded whichever pass drew the pieces.
        DecodeOverlayCell(x, y);
    }

    if (jungle) {
        if (under) {
            if (TextureBrush.Width() != CellBitmap.Width() || TextureBrush.Height() != CellBitmap.Height())
                TextureBrush.SetSize(CellBitmap.Width(), CellBitmap.Height());
            JungleImages.Draw(TextureBrush, 0, 0, ((x + 5) % 6) + 6 * ((y + 5) % 6));
            TextureBrush.GetCanvas().DrawTransparent(0, 0, CellBitmap, kit::colors::Green);
            cv.Draw(0, 0, TextureBrush);
        }
        drawAreas();
    }

    if (labelHere) {
        if (over) GeoLabelImages.Draw(CellBitmap, 0, 0, label - GeoLabelBase);
        result = 1;
    }

    cv.pen.color = savedPen;
    return result;
}

}  // namespace

std::uint16_t PaintMapPosition(MapCellCode code, std::int8_t x, std::int8_t y, std::uint8_t mode) {
    if (SpaceMode) {
        DrawSpaceMapPosition(code, x, y);
        return 0;
    }
    return PaintNavalCell(code, x, y, mode, CellPass::Whole, {});
}

bool PaintsAroundAreaEdges(MapCellCode code) {
    if (SpaceMode || code == 0 || !IsTerrainCode(code)) return false;
    if (CellBitmap.Width() <= 2 * UnderlayBand || CellBitmap.Height() <= 2 * UnderlayBand) return false;
    const CellCodeDigits d = SplitCellCode(code);
    return d.Ones <= MaxCornerDigit && (d.Range == 1 || CoverageShown(code));
}

std::uint16_t PaintUnderAreaEdges(MapCellCode code, int x, int y, std::vector<std::uint32_t>& underlay) {
    underlay.clear();
    return PaintNavalCell(code, x, y, 0, CellPass::UnderEdges, Underlay{&underlay, nullptr});
}

void PaintOverAreaEdges(MapCellCode code, int x, int y, const std::vector<std::uint32_t>& underlay,
                        const AreaNeighbours& around) {
    PaintNavalCell(code, x, y, 0, CellPass::OverEdges, Underlay{nullptr, &underlay, &around});
}

void DrawLabelPieceOver(int x, int y) {
    if (SpaceMode || !IsOnMap(x, y)) return;
    const int label = MapLayers[3][x][y];
    if (label != 0) GeoLabelImages.Draw(CellBitmap, 0, 0, label - GeoLabelBase);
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

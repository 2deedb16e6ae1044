#include "battle/view/composed_cells.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "battle/view/map_painters.h"
#include "platform/image_list.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

namespace {

// The jungle overlay picks one of 6 x 6 tiles by position.
constexpr int JungleTiles = 36;
// The store never holds more than this many views' worth of cells (about 12.6 MB at 1920 x 1080);
// past that it starts again.
constexpr int KeptViews = 2;
constexpr int MinimumKept = 256;
// A neighbour off the grid.
constexpr std::uint32_t NoNeighbour = 0xFFFFFFFFu;

bool Same(const kit::Pen& a, const kit::Pen& b) { return a.color == b.color && a.width == b.width && a.mode == b.mode; }
bool Same(const kit::Brush& a, const kit::Brush& b) { return a.color == b.color && a.style == b.style; }
bool Same(const kit::Font& a, const kit::Font& b) {
    return a.size == b.size && a.style == b.style && a.color == b.color && a.antialiased == b.antialiased &&
           a.name == b.name;
}

// What the painter reads from CellBitmap's canvas (the brush inside a range mark, the font of a
// space label) and what it leaves there.
struct CanvasState {
    kit::Pen pen;
    kit::Brush brush;
    kit::Font font;
};
CanvasState StateOf(const kit::Canvas& c) { return CanvasState{c.pen, c.brush, c.font}; }
bool Same(const CanvasState& a, const CanvasState& b) {
    return Same(a.pen, b.pen) && Same(a.brush, b.brush) && Same(a.font, b.font);
}
void Apply(kit::Canvas& c, const CanvasState& s) {
    c.pen = s.pen;
    c.brush = s.brush;
    c.font = s.font;
}

// What the painter reads for one position besides the settings every cell shares.
struct CellInputs {
    MapCellCode code = 0;
    std::uint16_t label = 0;
    std::uint16_t grid = 0;
    std::uint16_t overlay = 0;
    // The four side neighbours (code and, for a unit, its type), where a corner piece may come
    // from a ship standing there; zero when the code has no corner digit.
    std::array<std::uint32_t, 4> neighbours{};
    // For a cell inside the reach or the coverage, which of its eight neighbours are too: the
    // edge of an area runs along the sides where it ends.
    AreaNeighbours areas{};
    friend bool operator==(const CellInputs&, const CellInputs&) = default;
};

// What the painter reads for every cell.
struct Environment {
    std::uint64_t imageChanges = 0;
    int space = 0, edition = 0, tile = 0, cellWidth = 0, cellHeight = 0;
    int seaStyle = 0, landStyle = 0, geography = 0, lightSea = 0, noSymbolOverlay = 0;
    int playerNation = 0, enemyNation = 0, mapCols = 0;
    double fontScale = 0;
    bool strategic = false;
    std::uint64_t unitTypes = 0;
    friend bool operator==(const Environment&, const Environment&) = default;
};

struct Kept {
    CellInputs inputs;
    CanvasState before, after;
    kit::Bitmap picture;
};

struct Store {
    std::vector<int> slotAt = std::vector<int>(static_cast<std::size_t>(MapSide) * MapSide, -1);
    std::vector<Kept> kept;
    Environment environment;
    bool begun = false;
    bool usable = false;
};
Store& TheStore() {
    static Store s;
    return s;
}

// The picture rows the painters take from the unit type table, hashed (FNV-1a).
std::uint64_t UnitTypePictures() {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint8_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    for (int t = 0; t <= MaxUnitTypeId; ++t) {
        const UnitType& u = UnitTypes[t];
        mix(u.MapSpriteRow);
        mix(u.CompanionRow);
        mix(u.WreckClass);
    }
    return h;
}

Environment CurrentEnvironment() {
    Environment e;
    e.imageChanges = kit::ImageList::Changes();
    e.space = SpaceMode;
    e.edition = EditionIndex;
    e.tile = TileSize;
    e.cellWidth = CellBitmap.Width();
    e.cellHeight = CellBitmap.Height();
    e.seaStyle = CurrentMission.SeaStyle;
    e.landStyle = CurrentMission.LandStyle;
    e.geography = CurrentMission.GeographyNumber;
    e.lightSea = ForEdition(GlobalConfig.LightSeaTiles);
    e.noSymbolOverlay = GlobalConfig.NoSymbolOverlay;
    e.playerNation = PlayerNation;
    e.enemyNation = EnemyNation;
    e.mapCols = MapCols;
    e.fontScale = FontScale;
    e.strategic = StrategicViewShown && StrategicViewShown();
    e.unitTypes = UnitTypePictures();
    return e;
}

// Whether a list covers a whole cell with each of its pictures.
bool CoversCell(const kit::ImageList& l) {
    return !l.Masked() && l.Width() == CellBitmap.Width() && l.Height() == CellBitmap.Height();
}

// Whether every composition starts by covering the whole cell (so no pixel of an earlier one is
// kept) and the jungle overlay covers the whole texture brush.
bool StoreUsable(const Environment& e) {
    if (e.strategic || e.cellWidth != e.tile || e.cellHeight != e.tile || e.tile <= 0) return false;
    if (!CoversCell(SeaTileImages)) return false;
    if (!e.space && e.landStyle == 1 && (!CoversCell(JungleImages) || JungleImages.Count() < JungleTiles)) return false;
    return true;
}

CellInputs InputsOf(MapCellCode code, int x, int y) {
    CellInputs in;
    in.code = code;
    in.label = MapLayers[3][x][y];
    in.grid = MapLayers[4][x][y];
    in.overlay = OverlayMap[x][y];
    const CellCodeDigits d = SplitCellCode(code);
    if (d.Coverage != 0 || d.Range != 0) in.areas = AreaNeighboursOf(x, y);
    if (code % 10 != 0) {
        static constexpr int dx[4] = {0, -1, 1, 0}, dy[4] = {-1, 0, 0, 1};
        for (int k = 0; k < 4; ++k) {
            const int nx = x + dx[k], ny = y + dy[k];
            if (!IsOnGrid(nx, ny)) {
                in.neighbours[k] = NoNeighbour;
                continue;
            }
            const MapCellCode n = MapCells[nx][ny];
            const std::uint32_t type = IsUnitCode(n) ? UnitObjects[n].TypeId : 0;
            in.neighbours[k] = (static_cast<std::uint32_t>(n) << 8) | type;
        }
    }
    return in;
}

// Whether the composition of this code at (x, y) covers the whole cell before it draws anything
// else: the sea tile is there, and the space painter does not stop before drawing it.
bool Keepable(MapCellCode code, int x, int y) {
    if (SeaTileIndex(x, y, 0) >= SeaTileImages.Count()) return false;
    if (SpaceMode && code != 0 && SplitCellCode(code).Ones > MaxCornerDigit) return false;
    return true;
}

// The terrain of code at (x, y) as DrawMapPosition composes it in mode 0: a kept picture, or
// CellBitmap freshly composed (and kept when it may be).
const kit::Bitmap* Terrain(MapCellCode code, int x, int y) {
    Store& s = TheStore();
    kit::Canvas& cv = CellBitmap.GetCanvas();
    if (!s.usable || !IsOnGrid(x, y) || !Keepable(code, x, y)) {
        DrawMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
        return &CellBitmap;
    }
    const CellInputs inputs = InputsOf(code, x, y);
    const CanvasState before = StateOf(cv);
    int& slot = s.slotAt[static_cast<std::size_t>(x - 1) * MapSide + static_cast<std::size_t>(y - 1)];
    if (slot >= 0) {
        const Kept& k = s.kept[static_cast<std::size_t>(slot)];
        if (k.inputs == inputs && Same(k.before, before)) {
            Apply(cv, k.after);
            return &k.picture;
        }
    }
    DrawMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
    if (slot < 0) {
        const std::size_t limit = static_cast<std::size_t>(std::max(MinimumKept, KeptViews * ViewCols * ViewRows));
        if (s.kept.size() >= limit) ForgetComposedCells();
        slot = static_cast<int>(s.kept.size());
        s.kept.emplace_back();
    }
    Kept& k = s.kept[static_cast<std::size_t>(slot)];
    k.inputs = inputs;
    k.before = before;
    k.after = StateOf(cv);
    k.picture = CellBitmap;
    return &CellBitmap;
}

}  // namespace

bool BeginComposedCells() {
    Store& s = TheStore();
    const Environment e = CurrentEnvironment();
    if (!s.begun || !(e == s.environment)) {
        ForgetComposedCells();
        s.environment = e;
        s.begun = true;
        s.usable = StoreUsable(e);
    }
    return s.usable;
}

const kit::Bitmap* ComposeMapCellKept(int x, int y) {
    if (!IsOnMap(x, y)) return nullptr;
    const MapCellCode code = MapCells[x][y];
    if (IsTerrainCode(code)) return Terrain(code, x, y);
    if (!IsUnitCode(code)) return nullptr;  // 59901..60000 and codes above the units
    const UnitObject& u = UnitObjects[code];
    if (!u.Visible) return Terrain(u.Background, x, y);
    // A unit is composed over the terrain of the cell it names as its own.
    const kit::Bitmap* ground = Terrain(u.Background, u.X, u.Y);
    if (ground != &CellBitmap) CellBitmap.GetCanvas().Draw(0, 0, *ground);
    DrawUnitOverBackground(code, true, 0);
    return &CellBitmap;
}

void ForgetComposedCells() {
    Store& s = TheStore();
    // Pictures of one position per map cell: slots are handed out again from the first.
    std::fill(s.slotAt.begin(), s.slotAt.end(), -1);
    s.kept.clear();
}

int ComposedCellsKept() { return static_cast<int>(TheStore().kept.size()); }

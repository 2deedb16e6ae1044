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
// The store holds up to this many bytes of pictures, and never less than two views' worth of
// cells; when full, it lets go of the quarter used longest ago.
constexpr std::size_t KeptBytes = std::size_t{48} << 20;
constexpr int KeptViews = 2;
// Each position keeps the pictures of its last four compositions, so a mark laid and taken away
// again (a reach shown and cleared, over a cell with or without coverage) finds each, and a
// marked cell is kept both short of its edges and whole.
constexpr int WaysPerPosition = 4;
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
    // The unit type table's picture rows the naval painter reads for this cell: the pieces'
    // rows of the ships beside it, and the marker row of a last-seen ship's type.
    std::array<std::uint8_t, 4> companionRows{};
    std::uint8_t markerRow = 0;
    // For a cell inside the reach or the coverage, which of its eight neighbours are too: the
    // edge of an area runs along the sides where it ends.
    AreaNeighbours areas{};
    friend bool operator==(const CellInputs&, const CellInputs&) = default;
};

// What the painter reads for every cell: the settings, and the picture rows of the unit types.
struct Settings {
    std::uint64_t imageChanges = 0;
    int space = 0, edition = 0, tile = 0, cellWidth = 0, cellHeight = 0;
    int seaStyle = 0, landStyle = 0, geography = 0, lightSea = 0, noSymbolOverlay = 0;
    int playerNation = 0, enemyNation = 0, mapCols = 0;
    double fontScale = 0;
    bool strategic = false;
    friend bool operator==(const Settings&, const Settings&) = default;
};
using PictureRows = std::array<std::uint8_t, 3 * (MaxUnitTypeId + 1)>;
struct Environment {
    Settings settings;
    PictureRows unitTypes{};
};

struct Kept {
    int x = 0, y = 0;  // the position it was composed for
    CellInputs inputs;
    CanvasState before, after;
    std::uint16_t drawn = 0;  // what the painter returned
    kit::Bitmap picture;
    // A cell inside an area is kept short of its edges, which follow its neighbours: the picture
    // of the pass under the edges, with what the pass over them reads of it.
    bool underEdges = false;
    std::vector<std::uint32_t> underlay;
    std::uint64_t lastUse = 0;  // the store's clock when the picture was last shown
};

struct Store {
    // The slots of kept pictures at each position (-1 none), and which of them to replace next.
    struct Position {
        std::array<int, WaysPerPosition> slot{-1, -1, -1, -1};
        // The ways from the latest used to the one used longest ago.
        std::array<std::uint8_t, WaysPerPosition> order{0, 1, 2, 3};
    };
    std::vector<Position> at = std::vector<Position>(static_cast<std::size_t>(MapSide) * MapSide);
    // kept[0, used) are in use; the rest keep their pixel buffers for the next ones.
    std::vector<Kept> kept;
    std::size_t used = 0;
    Environment environment;
    std::uint64_t clock = 0;  // counts the pictures handed out
    bool begun = false;
    bool usable = false;
};
Store& TheStore() {
    static Store s;
    return s;
}

// The picture rows the painters take from the unit type table, each given to f with its place.
template <class F>
void ForEachPictureRow(F f) {
    for (int t = 0; t <= MaxUnitTypeId; ++t) {
        const UnitType& u = UnitTypes[t];
        f(3 * t, u.MapSpriteRow);
        f(3 * t + 1, u.CompanionRow);
        f(3 * t + 2, u.WreckClass);
    }
}

Settings CurrentSettings() {
    Settings e;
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
    return e;
}

Environment CurrentEnvironment() {
    Environment e;
    e.settings = CurrentSettings();
    ForEachPictureRow([&e](int i, std::uint8_t v) { e.unitTypes[static_cast<std::size_t>(i)] = v; });
    return e;
}

// Whether what every cell depends on is still as e holds it, without copying the unit type rows.
// A naval cell keeps the rows it reads among its own inputs, so only the space program's cells
// depend on the whole table.
bool Unchanged(const Environment& e) {
    if (!(e.settings == CurrentSettings())) return false;
    if (e.settings.space == 0) return true;
    bool same = true;
    ForEachPictureRow([&](int i, std::uint8_t v) { same = same && e.unitTypes[static_cast<std::size_t>(i)] == v; });
    return same;
}

// Whether (x, y) is inside the view: cells repainted outside it (a radar range reaching past its
// edge) are composed afresh and not kept, so they never push the shown ones out of the store.
bool InView(int x, int y) { return x > ScrollX && x <= ScrollX + ViewCols && y > ScrollY && y <= ScrollY + ViewRows; }

// Whether a list covers a whole cell with each of its pictures.
bool CoversCell(const kit::ImageList& l) {
    return !l.Masked() && l.Width() == CellBitmap.Width() && l.Height() == CellBitmap.Height();
}

// Whether every composition starts by covering the whole cell (so no pixel of an earlier one is
// kept) and the jungle overlay covers the whole texture brush.
bool StoreUsable(const Settings& e) {
    if (e.strategic || e.cellWidth != e.tile || e.cellHeight != e.tile || e.tile <= 0) return false;
    if (!CoversCell(SeaTileImages)) return false;
    if (!e.space && e.landStyle == 1 && (!CoversCell(JungleImages) || JungleImages.Count() < JungleTiles)) return false;
    return true;
}

// The inputs of a composition; a cell kept short of its area edges does not read its
// neighbours' areas.
CellInputs InputsOf(MapCellCode code, int x, int y, bool underEdges) {
    CellInputs in;
    in.code = code;
    in.label = MapLayers[3][x][y];
    in.grid = MapLayers[4][x][y];
    in.overlay = OverlayMap[x][y];
    const CellCodeDigits d = SplitCellCode(code);
    if (!underEdges && (d.Coverage != 0 || d.Range != 0)) in.areas = AreaNeighboursOf(x, y);
    if (!SpaceMode && d.Family >= 1 && d.Family < FirstLandFamily) {
        const MarkerSprite m = MapObjectSprite(d.Class);
        if (m.Symbol != 0 && m.Type <= MaxUnitTypeId) in.markerRow = UnitTypes[m.Type].MapSpriteRow;
    }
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
            if (type <= static_cast<std::uint32_t>(MaxUnitTypeId)) in.companionRows[k] = UnitTypes[type].CompanionRow;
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

Store::Position& PositionOf(int x, int y) {
    return TheStore().at[static_cast<std::size_t>(x - 1) * MapSide + static_cast<std::size_t>(y - 1)];
}

// Lets go of the kept pictures `gone` picks, given the picture, its position and its way there,
// moving the others down to the front.
template <class Pick>
void Drop(Pick gone) {
    Store& s = TheStore();
    std::size_t keep = 0;
    for (std::size_t i = 0; i < s.used; ++i) {
        Kept& k = s.kept[i];
        Store::Position& at = PositionOf(k.x, k.y);
        int way = -1;
        for (int w = 0; w < WaysPerPosition; ++w)
            if (at.slot[w] == static_cast<int>(i)) way = w;
        const bool drop = gone(k, at, way);
        if (way >= 0) at.slot[way] = drop ? -1 : static_cast<int>(keep);
        if (drop) continue;
        if (keep != i) std::swap(s.kept[keep], k);
        ++keep;
    }
    s.used = keep;
}

// Makes room in a full store: lets go of the quarter of the pictures used longest ago.
void MakeRoom() {
    Store& s = TheStore();
    std::vector<std::uint64_t> uses(s.used);
    for (std::size_t i = 0; i < s.used; ++i) uses[i] = s.kept[i].lastUse;
    const std::size_t quarter = std::max<std::size_t>(1, s.used / 4);
    std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(quarter - 1), uses.end());
    const std::uint64_t oldest = uses[quarter - 1];
    Drop([oldest](const Kept& k, const Store::Position&, int) { return k.lastUse <= oldest; });
}

// Marks way w of a position as its latest.
void Touch(Store::Position& at, int w) {
    auto& order = at.order;
    int i = 0;
    while (i < WaysPerPosition - 1 && order[i] != w) ++i;
    for (; i > 0; --i) order[i] = order[i - 1];
    order[0] = static_cast<std::uint8_t>(w);
}

// A slot for a new picture at a position: a free way, or the one used longest ago.
Kept& NewKept(Store::Position& at, int x, int y) {
    Store& s = TheStore();
    int way = -1;
    for (int w = 0; w < WaysPerPosition && way < 0; ++w)
        if (at.slot[w] < 0) way = w;
    if (way < 0) way = at.order.back();
    Touch(at, way);
    int& slot = at.slot[way];
    if (slot < 0) {
        if (s.used >= static_cast<std::size_t>(ComposedCellsLimit())) MakeRoom();
        if (s.used == s.kept.size()) s.kept.emplace_back();
        slot = static_cast<int>(s.used++);
    }
    Kept& k = s.kept[static_cast<std::size_t>(slot)];
    k.x = x;
    k.y = y;
    return k;
}

// Keeps what CellBitmap holds as the whole cell composed from inputs.
void KeepWhole(Store::Position& at, int x, int y, const CellInputs& inputs, const CanvasState& before,
               std::uint16_t drawn) {
    Kept& k = NewKept(at, x, y);
    k.lastUse = ++TheStore().clock;
    k.inputs = inputs;
    k.before = before;
    k.after = StateOf(CellBitmap.GetCanvas());
    k.drawn = drawn;
    k.underEdges = false;
    k.underlay.clear();
    k.picture = CellBitmap;
}

// The picture kept at a position for inputs, composed whole or short of the edges; null if none.
Kept* Find(Store::Position& at, const CellInputs& inputs, const CanvasState& before, bool underEdges) {
    Store& s = TheStore();
    for (int w = 0; w < WaysPerPosition; ++w) {
        if (at.slot[w] < 0) continue;
        Kept& k = s.kept[static_cast<std::size_t>(at.slot[w])];
        if (k.underEdges != underEdges || !(k.inputs == inputs) || !Same(k.before, before)) continue;
        Touch(at, w);
        k.lastUse = ++s.clock;
        return &k;
    }
    return nullptr;
}

// The terrain of code at (x, y) as DrawMapPosition composes it in mode 0: a kept picture, or
// CellBitmap freshly composed (and kept when it may be). drawn receives what the painter returns.
// A cell inside an area is kept without its edges, so a neighbour joining or leaving the area
// does not make it a new picture, and the edges go over a copy; keepWhole keeps the finished
// cell as well, for the view's redraws, which show the same neighbourhood again and again.
const kit::Bitmap* Terrain(MapCellCode code, int x, int y, std::uint16_t* drawn = nullptr, bool keepWhole = false) {
    Store& s = TheStore();
    kit::Canvas& cv = CellBitmap.GetCanvas();
    std::uint16_t ignored = 0;
    std::uint16_t& result = drawn != nullptr ? *drawn : ignored;
    if (!s.usable || !IsOnGrid(x, y) || !InView(x, y) || !Keepable(code, x, y)) {
        result = PaintMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
        return &CellBitmap;
    }
    const CellInputs whole = InputsOf(code, x, y, false);
    const CanvasState before = StateOf(cv);
    Store::Position& at = PositionOf(x, y);
    if (const Kept* k = Find(at, whole, before, false)) {
        Apply(cv, k->after);
        result = k->drawn;
        return &k->picture;
    }
    if (!PaintsAroundAreaEdges(code)) {
        result = PaintMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
        KeepWhole(at, x, y, whole, before, result);
        return &CellBitmap;
    }
    const CellInputs under = InputsOf(code, x, y, true);
    if (const Kept* k = Find(at, under, before, true)) {
        Apply(cv, k->after);
        result = k->drawn;
        cv.Draw(0, 0, k->picture);
        PaintOverAreaEdges(code, x, y, k->underlay);
    } else {
        Kept& n = NewKept(at, x, y);
        n.lastUse = ++s.clock;
        n.inputs = under;
        n.before = before;
        n.underEdges = true;
        result = PaintUnderAreaEdges(code, x, y, n.underlay);
        n.after = StateOf(cv);
        n.drawn = result;
        n.picture = CellBitmap;
        PaintOverAreaEdges(code, x, y, n.underlay);
    }
    if (keepWhole) KeepWhole(at, x, y, whole, before, result);
    return &CellBitmap;
}

}  // namespace

bool BeginComposedCells() {
    Store& s = TheStore();
    if (s.begun && Unchanged(s.environment)) return s.usable;
    ForgetComposedCells();
    s.environment = CurrentEnvironment();
    s.begun = true;
    s.usable = StoreUsable(s.environment.settings);
    return s.usable;
}

const kit::Bitmap* ComposeMapCellKept(int x, int y) {
    if (!IsOnMap(x, y)) return nullptr;
    const MapCellCode code = MapCells[x][y];
    if (IsTerrainCode(code)) return Terrain(code, x, y, nullptr, true);
    if (!IsUnitCode(code)) return nullptr;  // 59901..60000 and codes above the units
    const UnitObject& u = UnitObjects[code];
    if (!u.Visible) return Terrain(u.Background, x, y, nullptr, true);
    // A unit is composed over the terrain of the cell it names as its own.
    const kit::Bitmap* ground = Terrain(u.Background, u.X, u.Y, nullptr, true);
    if (ground != &CellBitmap) CellBitmap.GetCanvas().Draw(0, 0, *ground);
    DrawUnitOverBackground(code, true, 0);
    return &CellBitmap;
}

std::uint16_t DrawMapPositionKept(MapCellCode code, int x, int y) {
    BeginComposedCells();
    std::uint16_t drawn = 0;
    const kit::Bitmap* cell = Terrain(code, x, y, &drawn);
    if (cell == &CellBitmap) return drawn;
    CellBitmap.GetCanvas().Draw(0, 0, *cell);
    // The painter leaves the cell's overlay decoded; a kept cell was composed from the same one.
    const int ones = IsTerrainCode(code) ? SplitCellCode(code).Ones : 0;
    if (ones > 0 && ones <= MaxCornerDigit) DecodeOverlayCell(x, y);
    return drawn;
}

void ShowMapPosition(MapCellCode code, int x, int y, int px, int py) {
    BeginComposedCells();
    const kit::Bitmap* cell = Terrain(code, x, y);
    if (cell != &CellBitmap) {
        // As DrawMapPositionKept leaves it.
        const int ones = IsTerrainCode(code) ? SplitCellCode(code).Ones : 0;
        if (ones > 0 && ones <= MaxCornerDigit) DecodeOverlayCell(x, y);
    }
    CopyPictureToMapView(*cell, px, py);
}

std::uint16_t DrawMapPosition(MapCellCode code, std::int8_t x, std::int8_t y, std::uint8_t mode) {
    if (mode == 0) return DrawMapPositionKept(code, x, y);
    return PaintMapPosition(code, x, y, mode);
}

void ForgetComposedCells() {
    Store& s = TheStore();
    // Pictures of one position per map cell: slots are handed out again from the first.
    std::fill(s.at.begin(), s.at.end(), Store::Position{});
    s.used = 0;
}

int ComposedCellsKept() { return static_cast<int>(TheStore().used); }

int ComposedCellsLimit() {
    const std::size_t cell = std::max<std::size_t>(
        1, static_cast<std::size_t>(CellBitmap.Width()) * static_cast<std::size_t>(CellBitmap.Height()) * 4);
    return std::max(KeptViews * ViewCols * ViewRows, static_cast<int>(KeptBytes / cell));
}

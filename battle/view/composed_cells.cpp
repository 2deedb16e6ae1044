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

// What a kept picture was composed from. The naval painter reads its position only through the
// sea tile and the jungle tile it picks there and through the inputs, so the same inputs give
// the same picture wherever they lie: open sea, a tinted reach or a coast is composed once for
// every place that shows it. The space program keeps its pictures for their own position, as
// its small view gains little from sharing them.
struct Key {
    CellInputs inputs;
    CanvasState before;
    int sea = 0;      // the sea tile
    int jungle = -1;  // the jungle tile, for a jungle cell
    int x = 0, y = 0;
    bool underEdges = false;  // composed short of the area edges
    friend bool operator==(const Key& a, const Key& b) {
        return a.inputs == b.inputs && a.sea == b.sea && a.jungle == b.jungle && a.x == b.x && a.y == b.y &&
               a.underEdges == b.underEdges && Same(a.before, b.before);
    }
};
// The key's fields mixed together, then spread so that the low bits, which place it in the
// table, depend on every field.
std::uint64_t HashOf(const Key& k) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    const CellInputs& in = k.inputs;
    mix(in.code);
    mix((std::uint64_t{in.label} << 32) | (std::uint64_t{in.grid} << 16) | in.overlay);
    for (const std::uint32_t n : in.neighbours) mix(n);
    for (const std::uint8_t r : in.companionRows) mix(r);
    mix((std::uint64_t{in.markerRow} << 16) | (std::uint64_t{in.areas.reach} << 8) | in.areas.coverage);
    mix(static_cast<std::uint64_t>(k.sea) << 32 | static_cast<std::uint32_t>(k.jungle));
    mix(static_cast<std::uint64_t>(k.x) << 32 | static_cast<std::uint32_t>(k.y));
    mix(k.underEdges ? 1 : 0);
    mix(k.before.brush.color.Pixel());
    mix(k.before.pen.color.Pixel());
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}

// Where each key's picture is kept: an open table of (hash, slot) pairs, probed in order from
// the hash's place, at most half full.
class SlotTable {
public:
    static constexpr std::uint32_t None = 0xFFFFFFFFu;
    // The slot whose kept key is key (same(slot) tells), or None.
    template <class Same>
    std::uint32_t Find(std::uint64_t hash, Same same) const {
        if (entries_.empty()) return None;
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Entry& e = entries_[i];
            if (e.slot == None) return None;
            if (e.hash == hash && same(e.slot)) return e.slot;
        }
    }
    void Add(std::uint64_t hash, std::uint32_t slot) {
        if (2 * (count_ + 1) > entries_.size()) Grow();
        Place(hash, slot);
    }
    void Clear() {
        std::fill(entries_.begin(), entries_.end(), Entry{});
        count_ = 0;
    }

private:
    struct Entry {
        std::uint64_t hash = 0;
        std::uint32_t slot = None;
    };
    void Place(std::uint64_t hash, std::uint32_t slot) {
        std::size_t i = hash & mask_;
        while (entries_[i].slot != None) i = (i + 1) & mask_;
        entries_[i] = Entry{hash, slot};
        ++count_;
    }
    void Grow() {
        std::vector<Entry> old = std::move(entries_);
        entries_.assign(std::max<std::size_t>(1024, 2 * old.size()), Entry{});
        mask_ = entries_.size() - 1;
        count_ = 0;
        for (const Entry& e : old)
            if (e.slot != None) Place(e.hash, e.slot);
    }
    std::vector<Entry> entries_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

struct Kept {
    Key key;
    std::uint64_t hash = 0;  // HashOf(key)
    CanvasState after;
    std::uint16_t drawn = 0;  // what the painter returned
    kit::Bitmap picture;
    // A cell inside an area is kept short of its edges, which follow its neighbours: the picture
    // of the pass under the edges, with what the pass over them reads of it.
    std::vector<std::uint32_t> underlay;
    std::uint64_t lastUse = 0;  // the store's clock when the picture was last shown
};

struct Store {
    // Where each key's picture is kept.
    SlotTable slots;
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

// The inputs of a whole composition; one short of the area edges reads all but the neighbours'
// areas.
CellInputs InputsOf(MapCellCode code, int x, int y) {
    CellInputs in;
    in.code = code;
    in.label = MapLayers[3][x][y];
    in.grid = MapLayers[4][x][y];
    in.overlay = OverlayMap[x][y];
    const CellCodeDigits d = SplitCellCode(code);
    if (d.Coverage != 0 || d.Range != 0) in.areas = AreaNeighboursOf(x, y);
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
bool Keepable(MapCellCode code, int sea) {
    if (sea >= SeaTileImages.Count()) return false;
    if (SpaceMode && code != 0 && SplitCellCode(code).Ones > MaxCornerDigit) return false;
    return true;
}

// The key of a composition of code at (x, y) from inputs.
Key KeyOf(MapCellCode code, int x, int y, const CellInputs& inputs, const CanvasState& before, bool underEdges) {
    Key k;
    k.inputs = inputs;
    k.before = before;
    k.underEdges = underEdges;
    k.sea = SeaTileIndex(x, y, 0);
    if (SpaceMode) {
        k.x = x;
        k.y = y;
        return k;
    }
    const int family = IsTerrainCode(code) ? SplitCellCode(code).Family : 0;
    if (CurrentMission.LandStyle == 1 && family >= FirstLandFamily && family <= LastLandFamily)
        k.jungle = ((x + 5) % 6) + 6 * ((y + 5) % 6);
    return k;
}

// Makes room in a full store: lets go of the quarter of the pictures used longest ago, moving
// the others down to the front.
void MakeRoom() {
    Store& s = TheStore();
    std::vector<std::uint64_t> uses(s.used);
    for (std::size_t i = 0; i < s.used; ++i) uses[i] = s.kept[i].lastUse;
    const std::size_t quarter = std::max<std::size_t>(1, s.used / 4);
    std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(quarter - 1), uses.end());
    const std::uint64_t oldest = uses[quarter - 1];
    std::size_t keep = 0;
    s.slots.Clear();
    for (std::size_t i = 0; i < s.used; ++i) {
        if (s.kept[i].lastUse <= oldest) continue;
        if (keep != i) std::swap(s.kept[keep], s.kept[i]);
        s.slots.Add(s.kept[keep].hash, static_cast<std::uint32_t>(keep));
        ++keep;
    }
    s.used = keep;
}

// A slot for a new picture of key, whose hash is given; the key must not be kept yet.
Kept& NewKept(const Key& key, std::uint64_t hash) {
    Store& s = TheStore();
    if (s.used >= static_cast<std::size_t>(ComposedCellsLimit())) MakeRoom();
    if (s.used == s.kept.size()) s.kept.emplace_back();
    const std::size_t slot = s.used++;
    Kept& k = s.kept[slot];
    k.key = key;
    k.hash = hash;
    k.lastUse = ++s.clock;
    s.slots.Add(hash, static_cast<std::uint32_t>(slot));
    return k;
}

// Keeps what CellBitmap holds as the whole cell composed for key.
void KeepWhole(const Key& key, std::uint64_t hash, std::uint16_t drawn) {
    Kept& k = NewKept(key, hash);
    k.after = StateOf(CellBitmap.GetCanvas());
    k.drawn = drawn;
    k.underlay.clear();
    k.picture = CellBitmap;
}

// The picture kept for key, whose hash is given; null if none.
Kept* Find(const Key& key, std::uint64_t hash) {
    Store& s = TheStore();
    const std::uint32_t slot = s.slots.Find(hash, [&](std::uint32_t i) { return s.kept[i].key == key; });
    if (slot == SlotTable::None) return nullptr;
    Kept& k = s.kept[slot];
    k.lastUse = ++s.clock;
    return &k;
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
    if (!s.usable || !IsOnGrid(x, y) || !InView(x, y) || !Keepable(code, SeaTileIndex(x, y, 0))) {
        result = PaintMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
        return &CellBitmap;
    }
    const CanvasState before = StateOf(cv);
    const Key whole = KeyOf(code, x, y, InputsOf(code, x, y), before, false);
    const std::uint64_t wholeHash = HashOf(whole);
    if (const Kept* k = Find(whole, wholeHash)) {
        Apply(cv, k->after);
        result = k->drawn;
        return &k->picture;
    }
    if (!PaintsAroundAreaEdges(code)) {
        result = PaintMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
        KeepWhole(whole, wholeHash, result);
        return &CellBitmap;
    }
    Key under = whole;
    under.inputs.areas = AreaNeighbours{};
    under.underEdges = true;
    const std::uint64_t underHash = HashOf(under);
    if (const Kept* k = Find(under, underHash)) {
        Apply(cv, k->after);
        result = k->drawn;
        cv.Draw(0, 0, k->picture);
        PaintOverAreaEdges(code, x, y, k->underlay, whole.inputs.areas);
    } else {
        Kept& n = NewKept(under, underHash);
        result = PaintUnderAreaEdges(code, x, y, n.underlay);
        n.after = StateOf(cv);
        n.drawn = result;
        n.picture = CellBitmap;
        PaintOverAreaEdges(code, x, y, n.underlay, whole.inputs.areas);
    }
    if (keepWhole) KeepWhole(whole, wholeHash, result);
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
    // Slots are handed out again from the first, with their pixel buffers.
    s.slots.Clear();
    s.used = 0;
}

int ComposedCellsKept() { return static_cast<int>(TheStore().used); }

int ComposedCellsLimit() {
    const std::size_t cell = std::max<std::size_t>(
        1, static_cast<std::size_t>(CellBitmap.Width()) * static_cast<std::size_t>(CellBitmap.Height()) * 4);
    return std::max(KeptViews * ViewCols * ViewRows, static_cast<int>(KeptBytes / cell));
}

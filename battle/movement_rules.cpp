#include "battle/movement_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "battle/view/screen_buttons.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/ship_geometry.h"
#include "state/unit_types.h"

namespace {

// The octant of a step by the signs of its column and row differences, [dx + 1][dy + 1];
// NoOctant for equal positions.
constexpr std::uint8_t NoOctant = 255;
constexpr std::uint8_t OctantBySigns[3][3] = {{5, 4, 3}, {6, NoOctant, 2}, {7, 0, 1}};

int Sign(int v) { return (v > 0) - (v < 0); }

std::uint8_t OctantOf(int dx, int dy) { return OctantBySigns[Sign(dx) + 1][Sign(dy) + 1]; }

// The search's window: the reach window with a closed border, so that no step from a cell of
// the window leaves the array.
constexpr int Padded = ReachSide + 2;
constexpr int PaddedIndex(int dx, int dy) { return (dx + ReachRadius + 1) * Padded + (dy + ReachRadius + 1); }

// The ports entered in PortList: its count, cut to the list's size should a bad count stand
// there.

bool IsPortAt(int x, int y, bool ownOnly) {
    for (int p = 1; p <= PortCount(); ++p) {
        const PortRecord& port = PortList[p];
        if (port.X == x && port.Y == y && (!ownOnly || port.Owner == 1)) return true;
    }
    return false;
}

bool Adjacent(const UnitObject& a, int x, int y) { return std::abs(a.X - x) <= 1 && std::abs(a.Y - y) <= 1; }

// The first in-use player unit of slots 1..PlayerUnitCount that stands beside unit id (or beside
// its second cell) and that accept takes; 0 for none. The slot count is cut to a side's slots.
template <typename Accept>
UnitId FirstRepairerBeside(UnitId id, Accept accept) {
    const UnitObject& u = UnitObjects[id];
    const bool twoCell = IsTwoCellType(u.TypeId);
    const UnitObject* second = twoCell ? &UnitObjects[CompanionIdOf(id)] : nullptr;
    const int slots = std::min<int>(PlayerUnitCount, SideSlots);
    for (int slot = 1; slot <= slots; ++slot) {
        const UnitId k = static_cast<UnitId>(PlayerIdBase + slot);
        const UnitObject& a = UnitObjects[k];
        // A unit off the map (column 0) stands beside nobody.
        if (!a.InUse || !accept(a.TypeId) || a.X == 0) continue;
        const bool besideMain = Adjacent(a, u.X, u.Y) && !(a.X == u.X && a.Y == u.Y);
        const bool besideSecond = second != nullptr && Adjacent(a, second->X, second->Y);
        if (besideMain || besideSecond) return k;
    }
    return 0;
}

// An own port under the unit or, for a two-cell ship, under its second cell.
bool OnOwnPort(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    if (IsPortAt(u.X, u.Y, true)) return true;
    if (!IsTwoCellType(u.TypeId)) return false;
    const UnitObject& second = UnitObjects[CompanionIdOf(id)];
    return IsPortAt(second.X, second.Y, true);
}

}  // namespace

int ReachIndex(int dx, int dy) {
    if (dx < -ReachRadius || dx > ReachRadius || dy < -ReachRadius || dy > ReachRadius)
        throw RangeError("Range check error: reach offset " + std::to_string(dx) + "," + std::to_string(dy));
    return (dx + ReachRadius) * ReachSide + (dy + ReachRadius);
}

void HeadingTo(UnitId, int column, int row, HeadingSteps& out, std::uint8_t heading, std::uint8_t targetHeading,
               int targetColumn, int targetRow) {
    out = HeadingSteps{};
    const int target =
        targetHeading == ComputeHeading ? OctantOf(targetColumn - column, targetRow - row) : targetHeading;
    // Clockwise first and up to a half turn; the other way at most three octants.
    for (int k = 1; k <= 4; ++k)
        if ((heading + k) % 8 == target) {
            for (int i = 1; i <= k; ++i) out.Steps[i] = static_cast<std::uint8_t>((heading + i) % 8);
            out.Count = static_cast<std::uint8_t>(k);
            return;
        }
    for (int k = 1; k <= 3; ++k)
        if (((heading - k) % 8 + 8) % 8 == target) {
            for (int i = 1; i <= k; ++i) out.Steps[i] = static_cast<std::uint8_t>(((heading - i) % 8 + 8) % 8);
            out.Count = static_cast<std::uint8_t>(k);
            return;
        }
}

bool IsOnPortCell(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    return IsPortAt(u.X, u.Y, false);
}

bool IsOnMapEdge(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    return u.X == 1 || u.X == MapCols || u.Y == 1 || u.Y == MapRows;
}

bool IsStepAllowedByHeading(int dx, int dy, int step, UnitId id) {
    // The space program has no no-reversing rule.
    if (SpaceMode) return true;
    if (step != 0 && step != 1) return true;
    if (!ForEdition(GlobalConfig.BigShipHeadingRule)) return true;
    const UnitObject& u = UnitObjects[id];
    if (!IsTwoCellType(u.TypeId)) return true;
    // The two directions beside straight astern; HeadingVector takes any heading modulo 8.
    const HeadingStep a = HeadingVector(u.Heading + 3), b = HeadingVector(u.Heading + 5);
    const bool besideAstern = (dx == a.dx && dy == a.dy) || (dx == b.dx && dy == b.dy);
    if (!besideAstern) return true;
    return IsOnPortCell(id) || IsOnMapEdge(id);
}

void SearchPath(UnitId id, int sx, int sy, MovePathRecord& path, int depth, int ty, int tx) {
    struct PathNode {
        std::uint8_t Column = 0;
        std::uint8_t Row = 0;
        std::uint16_t Parent = 0;
        std::uint16_t Cell = 0;  // index in the search's window
        std::uint8_t Direction = 0;
    };
    // Every node has its own cell of the window, so 441 nodes is the most a search can hold.
    CheckedArray<PathNode, 0, ReachSide * ReachSide - 1> nodes;

    (void)UnitObjects[id];  // a bad id is refused before the path is touched
    path.Fill(PathStep{});
    path[0] = PathStep{static_cast<std::uint8_t>(sx), static_cast<std::uint8_t>(sy), 0};
    // The search stays inside the reach window, whose radius is 10.
    depth = std::clamp(depth, 0, ReachRadius);

    // The window around the start with a closed border: Open for a cell of the map whose
    // ReachWindow entry is 1, Visited once a node stands there, 0 for everything else.
    constexpr std::uint8_t Open = 1, Visited = 2;
    std::array<std::uint8_t, Padded * Padded> window{};
    const int dx0 = std::max(-depth, 1 - sx), dx1 = std::min(depth, std::min<int>(MapCols, MapSide) - sx);
    const int dy0 = std::max(-depth, 1 - sy), dy1 = std::min(depth, std::min<int>(MapRows, MapSide) - sy);
    for (int dx = dx0; dx <= dx1; ++dx)
        for (int dy = dy0; dy <= dy1; ++dy)
            if (ReachWindow[(dx + ReachRadius) * ReachSide + dy + ReachRadius] == 1) window[PaddedIndex(dx, dy)] = Open;
    const int start = PaddedIndex(0, 0);
    window[start] = Visited;
    nodes[0] =
        PathNode{static_cast<std::uint8_t>(sx), static_cast<std::uint8_t>(sy), 0, static_cast<std::uint16_t>(start), 0};
    const bool targetInWindow = std::abs(tx - sx) <= depth && std::abs(ty - sy) <= depth;
    const int target = targetInWindow ? PaddedIndex(tx - sx, ty - sy) : -1;

    struct Move {
        HeadingStep s;
        std::uint8_t direction;
        std::uint8_t corner;  // the corner of the new cell that points back across a diagonal
    };
    static constexpr Move Orthogonal[4] = {{{0, -1}, 6, 0}, {{0, 1}, 2, 0}, {{-1, 0}, 4, 0}, {{1, 0}, 0, 0}};
    static constexpr Move Diagonal[4] = {{{-1, -1}, 5, 3}, {{1, -1}, 7, 4}, {{-1, 1}, 3, 2}, {{1, 1}, 1, 1}};

    int first = 0, last = 0, count = 0, found = 0;
    // Adds the node for one step from node n; true when it is the target's.
    auto expand = [&](int n, const Move& m, int pass) {
        const int cell = nodes[n].Cell + m.s.dx * Padded + m.s.dy;
        if (window[cell] != Open) return false;
        if (pass <= 1 && !IsStepAllowedByHeading(m.s.dx, m.s.dy, pass, id)) return false;
        const int x = nodes[n].Column + m.s.dx, y = nodes[n].Row + m.s.dy;
        if (m.corner != 0 && OverlayMap[x][y] != 0) {
            // A diagonal ship's corner piece that points back across this step blocks it.
            DecodeOverlayCell(x, y);
            if (DecodedOverlay.Entries[1].Corner == m.corner || DecodedOverlay.Entries[2].Corner == m.corner)
                return false;
        }
        ++count;
        nodes[count] = PathNode{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                static_cast<std::uint16_t>(n), static_cast<std::uint16_t>(cell), m.direction};
        window[cell] = Visited;
        return cell == target;
    };

    // Each cell gets one node at most, so the search can stop at the target's: the nodes made
    // before it, and so its chain, are those of the full search.
    for (int pass = 1; pass <= depth && found == 0; ++pass) {
        for (int n = first; n <= last && found == 0; ++n)
            for (const Move& m : Orthogonal)
                if (expand(n, m, pass)) {
                    found = count;
                    break;
                }
        for (int n = first; n <= last && found == 0; ++n)
            for (const Move& m : Diagonal)
                if (expand(n, m, pass)) {
                    found = count;
                    break;
                }
        first = last + 1;
        last = count;
    }
    if (found == 0) return;

    // The chain back to the start, target first; a depth of 10 keeps it at 10 nodes or fewer.
    std::array<int, ReachRadius> chain{};
    int length = 0;
    for (int n = found; n != 0 && length < ReachRadius; n = nodes[n].Parent) chain[length++] = n;
    for (int i = 1; i <= length; ++i) {
        const PathNode& node = nodes[chain[length - i]];
        path[i] = PathStep{node.Column, node.Row, node.Direction};
    }
    path[0].Direction = path[1].Direction;
}

int ClampToMapX(int column) { return column > MapCols ? MapCols : column < 1 ? 1 : column; }
int ClampToMapY(int row) { return row > MapRows ? MapRows : row < 1 ? 1 : row; }

std::uint8_t FindRepairSource(UnitId id) {
    if (SpaceMode) return SpaceFindRepairSource(id).Points;
    const UnitId repairer = FirstRepairerBeside(id, [](int t) { return IsAuxiliaryType(t); });
    if (repairer != 0) {
        const int t = UnitObjects[repairer].TypeId;
        if (t == 90 || t == 93) return 2;
        if (t == 96) return 3;
        return 0;
    }
    return OnOwnPort(id) ? 2 : 0;
}

SpaceRepairSource SpaceFindRepairSource(UnitId id) {
    const UnitId repairer = FirstRepairerBeside(id, [](int t) { return IsAuxiliaryType(t) || IsWarstarType(t); });
    if (repairer != 0) {
        const int t = UnitObjects[repairer].TypeId;
        if (IsWarstarType(t)) return {3, 35};
        if (t == 90) return {3, 90};
        if (t == 93) return {3, 93};
        if (t == 96) return {4, 96};
        return {};
    }
    // Source 1: an own station.
    if (OnOwnPort(id)) return {3, 1};
    return {};
}

void UpdateRepairButton(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    EnableRepairButton(false);
    if (u.Acted || IsAircraftType(u.TypeId)) return;
    int full = UnitTypes[u.TypeId].TypeArmour;
    if (SpaceMode) full += u.ArmourLevel;
    if (u.Armour >= full) return;
    if (FindRepairSource(id) > 0) EnableRepairButton(true);
}

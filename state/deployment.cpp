#include "state/deployment.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "state/ai_groups.h"
#include "state/cell_chain.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/port_artillery.h"
#include "state/random.h"
#include "state/rule_messages.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/unit_types.h"

namespace {

bool HoldsUnit(int x, int y) { return MapCells[x][y] >= PlayerIdBase; }

bool IsLandCell(int x, int y) {
    DecodeTerrainCell(x, y);
    return DecodedCell.IsLand != 0;
}

bool FreeSea(int x, int y) { return IsOnMap(x, y) && !HoldsUnit(x, y) && !IsLandCell(x, y); }

// A cell a ship of the type can take with the heading: itself and its companion's cell free sea.
bool ShipFits(int type, int x, int y, int heading) {
    if (!FreeSea(x, y)) return false;
    if (!IsTwoCellType(type)) return true;
    int cx = 0, cy = 0;
    CompanionCell(x, y, heading, cx, cy);
    return FreeSea(cx, cy);
}

// Puts the cell's terrain back when a unit (and its companion) leaves it.
void LiftUnit(UnitId id) {
    UnitObject& u = UnitObjects[id];
    if (u.X == 0) return;
    if (MapCells[u.X][u.Y] == id) MapCells[u.X][u.Y] = u.Background;
    if (IsTwoCellType(u.TypeId)) {
        const UnitId companion = CompanionIdOf(id);
        UnitObject& c = UnitObjects[companion];
        if (c.X != 0 && MapCells[c.X][c.Y] == companion) MapCells[c.X][c.Y] = c.Background;
        c.X = c.Y = 0;
    }
    u.X = u.Y = 0;
}

void Occupy(UnitId id, int x, int y, int heading) {
    UnitObject& u = UnitObjects[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Heading = static_cast<std::uint8_t>(heading);
    u.Background = MapCells[x][y];
    MapCells[x][y] = id;
}

// The computer's units, slots 1..EnemyUnitCount, that are aircraft or not.
UnitId FirstMember(const AiGroup& g) {
    for (int k = 1; k <= 4; ++k)
        if (g.Members[k] != 0) return g.Members[k];
    return 0;
}

}  // namespace

bool TypeInRange(std::uint8_t range, int type) {
    const int v = range;
    if (v == 0) return type == 0;
    if (v == 210) return type >= 10 && type <= 49;
    if (SpaceMode) {
        if (v == 125) return type >= 25 && type <= 28;
        if (v == 130) return type >= 30 && type <= 34;
        if (v == 135) return IsWarstarType(type);
    }
    if (v >= 101 && v <= 200) return type >= v - 100 && type <= v - 91;
    return type == v;
}

void PlaceShip(UnitId id, int x, int y, int heading) {
    LiftUnit(id);
    Occupy(id, x, y, heading);
    if (IsTwoCellType(UnitObjects[id].TypeId)) {
        int cx = 0, cy = 0;
        CompanionCell(x, y, heading, cx, cy);
        const UnitId companion = CompanionIdOf(id);
        UnitObject& c = UnitObjects[companion];
        c.TypeId = UnitObjects[id].TypeId;
        c.PictureRow = static_cast<std::uint16_t>(UnitObjects[id].PictureRow + 1);
        Occupy(companion, cx, cy, heading);
    }
}

void PlaceUnitOnMap(UnitId id, int x, int y, std::uint8_t zone) {
    PlaceShip(id, x, y, 2);
    UnitObjects[id].ZoneNumber = zone;
    UnitObjects[id].AiState = ObjectiveBlocks[1].ObjectiveKind == 1 ? AiStateSailingToPort : AiStateNeedsSector;
}

void PlaceFixedPlayerUnits() {
    const CheckedArray<FixedPlacement, 1, SpaceFixedPlacements>& entries = CurrentMission.FixedPlacements;
    const int count = SpaceMode ? SpaceFixedPlacements : NavalFixedPlacements;
    if (entries[1].Column == 0) return;
    std::vector<bool> taken(static_cast<std::size_t>(SideSlots) + 1, false);
    const int heading = CurrentMission.PlacementHeading;
    for (int k = 1; k <= count; ++k) {
        const FixedPlacement& e = entries[k];
        if (e.Column == 0) continue;
        UnitId id = 0;
        for (int s = 1; s <= PlayerUnitCount && id == 0; ++s) {
            const UnitId cand = static_cast<UnitId>(PlayerIdBase + s);
            if (!taken[static_cast<std::size_t>(s)] && UnitObjects[cand].InUse &&
                UnitObjects[cand].TypeId == e.TypeId) {
                id = cand;
                taken[static_cast<std::size_t>(s)] = true;
            }
        }
        if (id == 0) continue;
        // Lift the unit first, so its own cells count as free for it; it goes back where it stood
        // when no cell near the fixed one has room.
        const int oldX = UnitObjects[id].X, oldY = UnitObjects[id].Y, oldHeading = UnitObjects[id].Heading;
        LiftUnit(id);
        const int type = UnitObjects[id].TypeId;
        // The given cell, else the nearest free sea cell around it, ring by ring.
        int fx = 0, fy = 0;
        for (int r = 0; r <= 6 && fx == 0; ++r)
            for (int dy = -r; dy <= r && fx == 0; ++dy)
                for (int dx = -r; dx <= r && fx == 0; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                    if (ShipFits(type, e.Column + dx, e.Row + dy, heading)) {
                        fx = e.Column + dx;
                        fy = e.Row + dy;
                    }
                }
        if (fx == 0) {
            ShowRuleMessage("No free sea near " + std::to_string(e.Column) + "-" + std::to_string(e.Row) +
                            " for the fixed placement of type " + std::to_string(type));
            if (oldX != 0) PlaceShip(id, oldX, oldY, oldHeading);
            continue;
        }
        PlaceShip(id, fx, fy, heading);
    }
}

void SpreadComputerGroups() {
    if (CurrentMission.TypeRange1 == 0 && CurrentMission.TypeRange2 == 0) return;
    const int lastZone = SeaZoneCount + 4;
    std::vector<int> spreadZones;  // the sea zones groups may go to: those of no port
    for (int z = 5; z <= lastZone && z <= MaxZones; ++z)
        if (SeaZoneCount == 1 || Zones[z].Extent != 6) spreadZones.push_back(z);
    if (SeaZoneCount == 0 || spreadZones.empty()) return;
    int bigZones = 0;
    for (int z = 5; z <= lastZone && z <= MaxZones; ++z) bigZones += Zones[z].Extent > 6 ? 1 : 0;
    if (SeaZoneCount == 1) bigZones = 1;
    // With no zone above 6 cells the groups are shared over all the zones they may take.
    if (bigZones == 0) bigZones = static_cast<int>(spreadZones.size());

    std::vector<int> eligible;
    for (int g = 1; g <= AiGroupCount; ++g) {
        const AiGroup& a = AiGroups[g];
        const UnitId first = FirstMember(a);
        if (a.GroupZone < 1 || a.GroupZone > 4 || first == 0) continue;
        const int type = UnitObjects[first].TypeId;
        if ((TypeInRange(CurrentMission.TypeRange1, type) || TypeInRange(CurrentMission.TypeRange2, type)) &&
            !IsAircraftType(type))
            eligible.push_back(g);
    }
    if (eligible.empty()) return;
    int quota = std::max(1, static_cast<int>(eligible.size()) / bigZones);
    std::vector<int> inZone(static_cast<std::size_t>(MaxZones) + 1, 0);
    int placed = 0;
    const int s = SeaZoneCount == 1 ? 6 : 5;
    for (int g : eligible) {
        int zone = 5;
        if (SeaZoneCount != 1) {
            std::vector<int> open;
            for (int z : spreadZones)
                if (inZone[static_cast<std::size_t>(z)] < quota) open.push_back(z);
            if (open.empty()) {
                ++quota;
                open = spreadZones;
            }
            Randomize();
            zone = open[static_cast<std::size_t>(Random(static_cast<std::int32_t>(open.size())))];
        }
        inZone[static_cast<std::size_t>(zone)] += 1;
        if (++placed >= quota * bigZones) ++quota;
        AiGroup& a = AiGroups[g];
        a.GroupZone = a.PreviousZone = static_cast<std::uint8_t>(zone);
        a.GroupTurns = 0;
        const Zone& z = Zones[zone];
        const int cx = z.OriginX + z.Extent / 2, cy = z.OriginY + z.Extent / 2;
        for (int k = 1; k <= 4; ++k) {
            const UnitId id = a.Members[k];
            if (id == 0) continue;
            const int type = UnitObjects[id].TypeId;
            // Every cell the draw could give, weighted as a draw of a sign and a distance 0..s-1
            // per axis gives it: both signs reach an offset of 0, so the centre column and row
            // weigh twice as much as each other one. Then one cell by its weight.
            struct Candidate {
                int x, y, weight;
            };
            std::vector<Candidate> cells;
            int total = 0;
            for (int dx = -(s - 1); dx <= s - 1; ++dx)
                for (int dy = -(s - 1); dy <= s - 1; ++dy) {
                    const int x = cx + dx, y = cy + dy;
                    if (x < 1 || x > MapCols - 1 || y < 1 || y > MapRows - 1) continue;
                    if (!FreeSea(x, y)) continue;
                    if (IsTwoCellType(type) && (y - 1 < 1 || !FreeSea(x, y - 1))) continue;
                    const int weight = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1);
                    cells.push_back({x, y, weight});
                    total += weight;
                }
            if (cells.empty()) continue;  // the unit keeps its cell in the home zone
            Randomize();
            int pick = Random(total);
            std::size_t c = 0;
            while (pick >= cells[c].weight) pick -= cells[c++].weight;
            const int x = cells[c].x, y = cells[c].y;
            PlaceShip(id, x, y, 2);
            UnitObjects[id].ZoneNumber = static_cast<std::uint8_t>(zone);
            UnitObjects[id].AiState = AiStateNeedsSector;
        }
    }
}

void PlaceGroupInZone(int group) {
    AiGroup& a = AiGroups[group];
    const Zone& z = Zones[a.GroupZone];
    static constexpr int offsets[3][3] = {{1, 1, 1}, {4, 1, -1}, {1, 4, 1}};
    for (int k = 1; k <= 3; ++k) {
        const UnitId id = a.Members[k];
        if (id == 0) continue;
        const int type = UnitObjects[id].TypeId;
        int x = z.OriginX + offsets[k - 1][0];
        const int y = z.OriginY + offsets[k - 1][1];
        const int step = offsets[k - 1][2];
        auto blocked = [&](int cx) {
            if (!IsOnMap(cx, y) || HoldsUnit(cx, y) || IsLandCell(cx, y)) return true;
            return type > 46 && (!IsOnMap(cx, y - 1) || HoldsUnit(cx, y - 1) || IsLandCell(cx, y - 1));
        };
        // Slide along the row, but never off the map.
        while (blocked(x) && IsOnMap(x + step, y)) x += step;
        if (blocked(x)) continue;  // no room on the row: the unit stays where it is
        PlaceUnitOnMap(id, x, y, a.GroupZone);
    }
}

void GuardComputerPorts() {
    const int count = PortList[0].X;
    if (count == 0) return;
    const int kind = ObjectiveBlocks[1].ObjectiveKind;
    const bool portObjective = kind == 1 || kind == 2;
    if (!portObjective && CurrentMission.PortDefenceSwitch == 0) return;
    for (int p = 1; p <= count; ++p) {
        const PortRecord& port = PortList[p];
        if (port.Owner != 2 || (portObjective && port.PortClass != 1)) continue;
        if (port.PortZone == 0 || Zones[port.PortZone].OriginX == 0) continue;
        std::vector<int> groups;  // groups still at home, no transports, led by a surface ship
        for (int g = 1; g <= AiGroupCount; ++g) {
            const AiGroup& a = AiGroups[g];
            if (a.GroupZone < 1 || a.GroupZone > 4 || Zones[a.GroupZone].ZonePort != 0) continue;
            const UnitId first = FirstMember(a);
            if (first == 0) continue;
            const int t = UnitObjects[first].TypeId;
            if (IsSubmarineType(t) || IsAircraftType(t)) continue;
            bool transport = false;
            for (int k = 1; k <= 4; ++k)
                if (a.Members[k] != 0) {
                    const int mt = UnitObjects[a.Members[k]].TypeId;
                    transport = transport || IsTransportType(mt);
                }
            if (!transport) groups.push_back(g);
        }
        if (groups.empty()) return;  // no group left to send
        Randomize();
        const int r = groups[static_cast<std::size_t>(Random(static_cast<std::int32_t>(groups.size())))];
        AiGroup& a = AiGroups[r];
        a.GroupZone = a.PreviousZone = port.PortZone;
        a.GroupTurns = 0;
        PlaceGroupInZone(r);
    }
}

void PutAircraft(UnitId id, int x, int y) {
    UnitObject& u = UnitObjects[id];
    // An aircraft a fixed entry already put on the map leaves that cell first.
    if (u.X != 0) TakeUnitFromChain(id, u.X, u.Y);
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Heading = 6;
    u.Background = MapCells[x][y];
    MapCells[x][y] = id;
}

bool PlaceAircraftNearPort(UnitId id, int k) {
    const int side = id > EnemyIdBase ? 2 : 1;
    const int count = PortList[0].X;
    int owned = 0;
    for (int p = 1; p <= count; ++p) owned += PortList[p].Owner == side ? 1 : 0;
    // The side's ports that may take the aircraft and have a free land cell near them.
    std::vector<int> ports;
    for (int p = 1; p <= count; ++p) {
        if (PortList[p].Owner != side) continue;
        if (k <= owned) {
            bool used = false;
            const UnitId base = SideIdBase(side);
            for (int s = 1; s <= SideSlots && !used; ++s) {
                const UnitObject& o = UnitObjects[base + s];
                used = base + s != id && o.InUse && IsAircraftType(o.TypeId) && o.X != 0 && o.ZoneNumber == p;
            }
            if (used) continue;
        }
        if (!PortCandidateCells(PortList[p].X, PortList[p].Y, 3).empty()) ports.push_back(p);
    }
    if (ports.empty()) {
        // Every port already has its first aircraft: the later ones may share.
        for (int p = 1; p <= count; ++p)
            if (PortList[p].Owner == side && !PortCandidateCells(PortList[p].X, PortList[p].Y, 3).empty())
                ports.push_back(p);
    }
    if (ports.empty()) return false;
    Randomize();
    const int p = ports[static_cast<std::size_t>(Random(static_cast<std::int32_t>(ports.size())))];
    const MapCell cell = FindFreeCellNearPort(PortList[p].X, PortList[p].Y, 3);
    if (cell.x == 0) return false;
    UnitObjects[id].ZoneNumber = static_cast<std::uint8_t>(p);
    PutAircraft(id, cell.x, cell.y);
    return true;
}

void PlaceAircraftAtPorts() {
    if (PortList[0].X == 0) return;
    int lost = 0;
    for (int side = 1; side <= 2; ++side) {
        const int units = side == 1 ? PlayerUnitCount : EnemyUnitCount;
        const UnitId base = SideIdBase(side);
        int k = 0;
        for (int s = 1; s <= units; ++s) {
            const UnitId id = static_cast<UnitId>(base + s);
            if (!UnitObjects[id].InUse || !IsAircraftType(UnitObjects[id].TypeId)) continue;
            if (!PlaceAircraftNearPort(id, ++k)) ++lost;
        }
    }
    if (lost > 0) ShowRuleMessage(std::to_string(lost) + " aircraft found no free land near their side's ports");
}

void NameTargetUnits() {
    auto name = [](std::uint8_t& typeByte, const ShortString<15>& targetName) {
        if (typeByte == 0) return;
        int type = typeByte;
        UnitId base = PlayerIdBase;
        int units = PlayerUnitCount;
        if (type > 100) {
            type -= 100;
            typeByte = static_cast<std::uint8_t>(type);
            base = EnemyIdBase;
            units = EnemyUnitCount;
        }
        for (int s = 1; s <= units; ++s) {
            UnitObject& u = UnitObjects[base + s];
            if (u.InUse && u.TypeId == type) {
                u.Name = targetName.View();
                return;
            }
        }
    };
    name(CurrentMission.TargetType1, CurrentMission.TargetName1);
    name(CurrentMission.TargetType2, CurrentMission.TargetName2);
}

bool CanPlaceAircraft(int x, int y, int side) {
    for (int s = 1; s <= PlayerUnitCount; ++s) {
        const UnitObject& u = UnitObjects[PlayerIdBase + s];
        if (u.InUse && u.Acted && IsAircraftType(u.TypeId) && u.HomeX == x && u.HomeY == y) {
            ShowRuleMessage("You have already placed air unit here.");
            return false;
        }
    }
    const int count = PortList[0].X;
    if (!IsOnMap(x, y) || HoldsUnit(x, y) || !IsLandCell(x, y) || count == 0) return false;
    for (int p = 1; p <= count; ++p)
        if (PortList[p].Owner == side && std::abs(PortList[p].X - x) < 4 && std::abs(PortList[p].Y - y) < 4)
            return true;
    return false;
}

bool FreeLandNearOwnPort() {
    const int count = PortList[0].X;
    for (int p = 1; p <= count; ++p) {
        if (PortList[p].Owner != 1) continue;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) {
                const int x = PortList[p].X + dx, y = PortList[p].Y + dy;
                if (IsOnMap(x, y) && !HoldsUnit(x, y) && IsLandCell(x, y)) return true;
            }
    }
    return false;
}

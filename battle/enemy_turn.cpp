#include "battle/enemy_turn.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/ai_zones.h"
#include "battle/contacts.h"
#include "battle/movement.h"
#include "battle/ports.h"
#include "battle/turn_state.h"
#include "battle/view/battle_log.h"
#include "state/ai_groups.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/random.h"
#include "state/ship_geometry.h"
#include "state/unit_types.h"

namespace {

constexpr std::uint32_t LogBlackLine = 0x000000;

int LastEnemySlot() { return EnemyUnitCount > SideSlots ? SideSlots : EnemyUnitCount; }
UnitId EnemyId(int slot) { return static_cast<UnitId>(EnemyIdBase + slot); }

bool IsLandAt(int x, int y) {
    DecodeTerrainCell(x, y);
    return DecodedCell.IsLand != 0;
}

int LastSeaZone() { return SeaZoneCount + 4 > MaxZones ? MaxZones : SeaZoneCount + 4; }

// The unit's group, or nullptr (reported once) when its group number names none.
AiGroup* GroupOfUnit(UnitId id) {
    const int g = UnitObjects[id].GroupNumber;
    if (g >= 1 && g <= MaxAiGroups) return &AiGroups[g];
    ReportBadRecordOnce("Computer unit " + std::to_string(id) + " has group number " + std::to_string(g) +
                        "; it has no group orders.");
    return nullptr;
}

// A computer unit record the phase can move: of a known type and on the map. Another is reported.
bool UnitRecordIsSound(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    if (u.TypeId > MaxUnitTypeId) {
        ReportBadRecordOnce("Computer unit " + std::to_string(id) + " has type " + std::to_string(u.TypeId) +
                            "; it is skipped.");
        return false;
    }
    if (u.X <= MapCols && u.Y <= MapRows && u.X <= MapSide && u.Y <= MapSide && (u.X == 0) == (u.Y == 0)) return true;
    ReportBadRecordOnce("Computer unit " + std::to_string(id) + " stands off the map at " + std::to_string(u.X) + "," +
                        std::to_string(u.Y) + "; it is skipped.");
    return false;
}

int GroupsInZone(int z) {
    int n = 0;
    for (int g = 1; g <= AiGroupCount && g <= MaxAiGroups; ++g)
        if (AiGroups[g].GroupZone == z) ++n;
    return n;
}

// A linked zone takes the group when it holds fewer groups than its sectors less one and has a
// free sector that fits it.
bool ZoneHasRoomFor(int z, const AiGroup& group) {
    const Zone* zone = ZoneByNumber(z);
    if (zone == nullptr) return false;
    return GroupsInZone(z) < static_cast<int>(zone->SectorCount) - 1 && FreeFittingSectors(z, group.MemberCount) > 0;
}

bool IsMemberSlot(UnitId id) { return id > EnemyIdBase && id <= EnemyIdBase + SideSlots; }

void SetDestination(UnitObject& u, int x, int y) {
    u.DestX = static_cast<std::uint8_t>(x);
    u.DestY = static_cast<std::uint8_t>(y);
}

void MoveToHome(UnitId id) {
    UnitObject& u = UnitObjects[id];
    SetDestination(u, u.HomeX, u.HomeY);
    MoveUnitObject(id);
}

void CountUp(std::uint8_t& counter) {
    if (counter < 255) ++counter;
}

// The hunt: sends every fitting unit of one sweep that can reach (x, y) next to it, one at a
// time, scanning again from the first unit after each move. A move sets Acted, so the sweeps end.
template <typename Fits, typename StopHunt>
bool SendFittingUnits(std::uint8_t x, std::uint8_t y, Fits fits, StopHunt stop) {
    bool sent = false;
    for (bool found = true; found;) {
        found = false;
        for (int s = 1; s <= LastEnemySlot(); ++s) {
            const UnitId id = EnemyId(s);
            UnitObject& u = UnitObjects[id];
            if (!u.InUse || u.Acted || u.AiState == AiStateSailingToPort || u.X == 0 || !fits(u)) continue;
            if (!UnitRecordIsSound(id) || UnitReach(id, x, y) == 0) continue;
            const ApproachCell c = FindApproachCell(id, x, y);
            if (c.X == 0) continue;
            SetDestination(u, c.X, c.Y);
            if (IsAircraftType(u.TypeId)) {
                u.HomeX = c.X;
                u.HomeY = c.Y;
            }
            MoveUnitObject(id);
            sent = found = true;
            if (MissionOver || stop()) return sent;
            break;
        }
    }
    return sent;
}

// A group fired at looks for a new sector of its zone; with none free it goes back to patrol
// its old rails, and a group that holds no sector keeps the states it had.
void LeaveSector(UnitId id, AiGroup& group, std::uint8_t g) {
    std::uint8_t before[5] = {};
    for (int k = 1; k <= 4; ++k)
        if (IsMemberSlot(group.Members[k])) before[k] = UnitObjects[group.Members[k]].AiState;
    AssignSectorToGroup(g);
    if (UnitObjects[id].AiState != AiStateNoFreeSector) {
        SendGroupToSector(g);
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        if (!IsMemberSlot(group.Members[k])) continue;
        UnitObject& m = UnitObjects[group.Members[k]];
        m.AiState = group.GroupSector != 0 ? AiStatePatrollingRail : before[k];
        m.AiCounter = 0;
    }
}

// A unit's own orders, by its group's state.
void RunUnitOrders(UnitId id) {
    UnitObject& u = UnitObjects[id];
    if (IsAircraftType(u.TypeId)) {
        PickAircraftPatrolPoint(id);
        MoveUnitObject(id);
        return;
    }
    AiGroup* group = GroupOfUnit(id);
    if (group == nullptr) return;
    const std::uint8_t g = u.GroupNumber;
    if (u.AiState < AiStateSailingToZone && ShouldChangeZone(id)) {
        // A group that found no link to take stays where it is, on its orders: sent to its own
        // zone's centre, a group in a home zone would sail for the map's corner.
        const std::uint8_t before = group->GroupZone;
        PickNewZone(id);
        if (group->GroupZone != before) SendGroupToZone(g);
    }
    if (u.AiCounter > 4 && u.AiState != AiStateNeedsSector && u.AiState != AiStateSailingToPort &&
        u.AiState != AiStateNoFreeSector)
        LeaveSector(id, *group, g);
    switch (u.AiState) {
        case AiStateSailingToRailEnd:
            MoveToHome(id);
            CheckRailReached(id);
            break;
        case AiStatePatrollingRail:
            PatrolRail(id);
            MoveToHome(id);
            break;
        case AiStateSailingToZone:
            MoveToHome(id);
            CheckZoneReached(id);
            break;
        case AiStateNeedsSector:
            AssignSectorToGroup(g);
            if (u.AiState != AiStateNoFreeSector) SendGroupToSector(g);
            MoveToHome(id);
            break;
        case AiStateSailingToPort: {
            const Zone* zone = ZoneByNumber(u.ZoneNumber);
            const int port = zone != nullptr ? zone->ZonePort : 0;
            if (!IsPortIndex(port)) {
                // A zone with no port to sail to: the unit takes a sector of it instead.
                u.AiState = AiStateNeedsSector;
                break;
            }
            u.HomeX = PortList[port].X;
            u.HomeY = PortList[port].Y;
            MoveToHome(id);
            break;
        }
        default: break;
    }
}

}  // namespace

void RunEnemyTurn() {
    BusyWaitMs(300);
    EnemyPhaseActive = 1;
    const std::string turn = std::to_string(TurnNumber);
    const std::string line =
        SpaceMode ? "--------------------------End of " + turn + ". turn" : "--End of " + turn + ". turn--";
    InsertBattleLogLine(0, line, LogBlackLine);

    PursuitList = PursuitListRecord{};
    for (int s = 1; s <= LastEnemySlot(); ++s) UnitObjects[EnemyId(s)].Acted = 0;
    DestinedListRecord destined;
    ListDestinedUnits(destined);

    // Port installations, then units with no free sector: they stay where they are and fire.
    for (int pass = 1; pass <= 2 && !MissionOver; ++pass)
        for (int s = 1; s <= LastEnemySlot() && !MissionOver; ++s) {
            const UnitObject& u = UnitObjects[EnemyId(s)];
            if (!u.InUse || u.Acted || u.X == 0) continue;
            if ((pass == 1 ? IsPortInstallationType(u.TypeId) : u.AiState == AiStateNoFreeSector) &&
                UnitRecordIsSound(EnemyId(s)))
                MoveUnitObject(EnemyId(s));
        }

    for (int s = 1; s <= LastEnemySlot() && !MissionOver; ++s) {
        const UnitId id = EnemyId(s);
        if (!UnitObjects[id].InUse || UnitObjects[id].Acted) continue;
        for (int p = 1; p <= PursuitSlots && !MissionOver; ++p)
            if (PursuitList.Entries[p] != 0) SendUnitsAgainst(PursuitList.Entries[p]);
        for (int d = 1; d <= destined.Count && !MissionOver; ++d)
            if (destined.Entries[d].Column != 0)
                SendUnitsTo(destined.Entries[d].Column, destined.Entries[d].Row, destined.Entries[d].Code);
        if (MissionOver) break;
        // A unit that stands on no cell (an aircraft no port had room for) has no orders: it
        // would patrol and fire around the map's corner.
        const UnitObject& u = UnitObjects[id];
        if (u.InUse && !u.Acted && u.X != 0 && UnitRecordIsSound(id)) RunUnitOrders(id);
    }

    if (!MissionOver) {
        PlanPortAttack();
        PlanPortAttack();
    }
    for (int s = 1; s <= LastEnemySlot(); ++s) {
        UnitObject& u = UnitObjects[EnemyId(s)];
        if (u.X != 0 && u.TypeId <= MaxUnitTypeId) u.FirePoints = UnitTypes[u.TypeId].TypeFire;
    }
    for (int g = 1; g <= AiGroupCount && g <= MaxAiGroups; ++g) {
        ++AiGroups[g].GroupTurns;
        CountUp(AiGroups[g].TurnsInZone);
    }
    EnemyPhaseActive = 0;
}

void SendUnitsAgainst(UnitId target) {
    if (target < FirstUnitId || target > LastUnitId) return;
    const UnitObject& t = UnitObjects[target];
    // A target that has sunk stands on no cell: the hunt is over.
    auto gone = [&t] { return t.X == 0; };
    if (gone()) return;
    const auto inPass = [](int pass) {
        return [pass](const UnitObject& u) {
            const int type = u.TypeId;
            if (pass == 1) return IsAircraftType(type);
            if (pass == 2) return IsShipType(type);
            return !IsAircraftType(type) && !IsShipType(type);
        };
    };
    for (int pass = 1; pass <= 3; ++pass) {
        SendFittingUnits(t.X, t.Y, inPass(pass), gone);
        if (MissionOver || gone()) return;
    }
}

void SendUnitsTo(std::uint8_t x, std::uint8_t y, std::uint8_t code) {
    if (!IsOnMap(x, y)) return;
    const bool sonarOnly = code % 10 != 0;
    SendFittingUnits(
        x, y, [sonarOnly](const UnitObject& u) { return !sonarOnly || IsSonarType(u.TypeId); }, [] { return false; });
}

std::int32_t UnitReach(UnitId unit, std::uint8_t x, std::uint8_t y) {
    const UnitObject& u = UnitObjects[unit];
    const double dx = static_cast<double>(u.X) - x, dy = static_cast<double>(u.Y) - y;
    const auto d = static_cast<std::int32_t>(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
    return d < u.RadarRange + u.Speed ? d : 0;
}

int ApproachRingCount(int type) {
    if (IsSubmarineType(type)) return 2;
    if (type == 20 || type == 23 || type == 26 || type == 30) return 1;
    if (IsDestroyerType(type)) return 2;
    if (IsCruiserType(type)) return 3;
    if (IsBattleshipType(type)) return 4;
    if (IsCarrierType(type)) return 5;
    if (type >= 80 && type <= 85) return 2;  // 84 and 85 fly like the lighter aircraft
    if (type >= 86 && type <= 89) return 3;
    return 1;
}

ApproachCell FindApproachCell(UnitId unit, std::uint8_t x, std::uint8_t y) {
    const UnitObject& u = UnitObjects[unit];
    static constexpr int RingFirst[6] = {0, 2, 6, 10, 14, 22};
    static constexpr int RingLast[6] = {0, 5, 9, 13, 21, 37};
    const bool aircraft = IsAircraftType(u.TypeId);
    const int rings = ApproachRingCount(u.TypeId);
    const int reach = u.Speed * u.Speed;
    for (int r = 1; r <= rings; ++r)
        for (int e = RingFirst[r]; e <= RingLast[r]; ++e) {
            const int cx = x + ApproachRings[e].dx, cy = y + ApproachRings[e].dy;
            if (!IsOnMap(cx, cy) || MapCells[cx][cy] >= PlayerIdBase) continue;
            if (!aircraft && IsLandAt(cx, cy)) continue;
            const int ddx = cx - u.X, ddy = cy - u.Y;
            if (ddx * ddx + ddy * ddy <= reach) return {static_cast<std::uint8_t>(cx), static_cast<std::uint8_t>(cy)};
        }
    return {};
}

void ListDestinedUnits(DestinedListRecord& list) {
    list = DestinedListRecord{};
    for (int s = 1; s <= LastEnemySlot() && list.Count < 10; ++s) {
        const UnitObject& u = UnitObjects[EnemyId(s)];
        if (!u.InUse || u.DestX == 0 || IsAircraftType(u.TypeId)) continue;
        list.Entries[++list.Count] = DestinedEntry{u.X, u.Y, u.DestX};
    }
}

bool ShouldChangeZone(UnitId unit) {
    const AiGroup* group = GroupOfUnit(unit);
    if (group == nullptr) return false;
    const int z = group->GroupZone;
    const Zone* zone = ZoneByNumber(z);
    if (zone == nullptr || zone->ZonePort != 0) return false;
    int portless = 0;
    for (int s = 5; s <= LastSeaZone(); ++s)
        if (Zones[s].ZonePort == 0) ++portless;
    const bool home = z >= 1 && z <= 4;
    bool result = home;
    if (group->TurnsInZone > 12 && portless > 1) result = true;
    if (portless > 1 && TurnNumber == 1 && !home) {
        Randomize();
        if (RandomFloat() > 0.5) result = true;
    }
    return result && CanChangeZone(unit);
}

bool CanChangeZone(UnitId unit) {
    const AiGroup* group = GroupOfUnit(unit);
    const Zone* zone = group != nullptr ? ZoneByNumber(group->GroupZone) : nullptr;
    if (zone == nullptr) return false;
    for (int k = 1; k <= 5; ++k)
        if (zone->ZoneLinks[k] != 0 && ZoneHasRoomFor(zone->ZoneLinks[k], *group)) return true;
    return false;
}

void PickNewZone(UnitId unit) {
    AiGroup* group = GroupOfUnit(unit);
    const int z = group != nullptr ? group->GroupZone : 0;
    const Zone* zone = ZoneByNumber(z);
    if (zone == nullptr) return;
    // The links worth a draw: real zones, not the port approaches of extent 6.
    std::vector<int> links;
    for (int k = 1; k <= 5; ++k) {
        const Zone* link = ZoneByNumber(zone->ZoneLinks[k]);
        if (link != nullptr && link->Extent != 6) links.push_back(zone->ZoneLinks[k]);
    }
    if (links.empty()) return;
    // One seed for the whole search: reseeding within the same millisecond repeats the draw.
    Randomize();
    for (int tries = 0; tries < 99; ++tries) {
        const int l = links[static_cast<std::size_t>(Random(static_cast<std::int32_t>(links.size())))];
        if (ZoneHasRoomFor(l, *group)) {
            group->PreviousZone = static_cast<std::uint8_t>(z);
            group->GroupZone = static_cast<std::uint8_t>(l);
            group->TurnsInZone = 0;
            return;
        }
    }
    group->PreviousZone = static_cast<std::uint8_t>(z);
    group->TurnsInZone = 0;
}

void CheckZoneReached(UnitId unit) {
    UnitObject& u = UnitObjects[unit];
    if (u.AiState == AiStateNoFreeSector) return;  // a unit holding a port stays on it
    int bigZones = 0;
    for (int z = 5; z <= LastSeaZone(); ++z)
        if (Zones[z].Extent != 6) ++bigZones;
    if (bigZones == 1) {
        u.AiState = AiStateNeedsSector;
        return;
    }
    if (std::abs(u.X - u.HomeX) > 3 || std::abs(static_cast<int>(u.Y) - static_cast<int>(u.HomeY)) > 3) return;
    u.AiState = AiStateNeedsSector;
    const Zone* zone = ZoneByNumber(u.ZoneNumber);
    const int port = zone != nullptr ? zone->ZonePort : 0;
    if (IsPortIndex(port) && PortList[port].Owner == 1) u.AiState = AiStateSailingToPort;
}

void CheckRailReached(UnitId unit) {
    UnitObject& u = UnitObjects[unit];
    const int g = u.GroupNumber;
    if (g < 1 || g > MaxAiGroups) return;
    const ZoneSector* sector = SectorOfZone(AiGroups[g].GroupZone, u.SectorNumber);
    if (sector == nullptr) return;
    const int dx = std::abs(u.X - u.HomeX), dy = std::abs(static_cast<int>(u.Y) - static_cast<int>(u.HomeY));
    if ((sector->SectorKind == 'H' && dy <= 1) || (sector->SectorKind == 'V' && dx <= 1) ||
        (sector->SectorKind == 'K' && dx <= 2 && dy <= 2))
        u.AiState = AiStatePatrollingRail;
}

void PatrolRail(UnitId unit) {
    UnitObject& u = UnitObjects[unit];
    const int g = u.GroupNumber;
    if (g < 1 || g > MaxAiGroups) return;
    const int z = AiGroups[g].GroupZone;
    const ZoneSector* sector = SectorOfZone(z, u.SectorNumber);
    const SectorRail* rail = RailOfSector(z, u.SectorNumber, u.RailNumber);
    if (sector == nullptr || rail == nullptr || rail->StartX == 0) return;
    const long m = Zones[z].ZonePort != 0 ? 1 : 2;
    const long x = u.X, y = u.Y;
    const long sx = rail->StartX, sy = rail->StartY, ex = rail->EndX, ey = rail->EndY;
    auto near = [](long v, long centre) { return v >= (centre - 3 < 0 ? 0 : centre - 3) && v <= centre + 3; };
    auto goTo = [&u](long hx, long hy) {
        u.HomeX = static_cast<std::uint8_t>(hx);
        u.HomeY = static_cast<std::uint16_t>(hy);
        CountUp(u.AiCounter);
    };
    switch (sector->SectorKind) {
        case 'H':
            if (x <= sx + m && near(y, sy)) goTo(ex, ey);
            if (x >= ex - m && near(y, ey)) goTo(sx, sy);
            break;
        case 'V':
            if (y <= sy + m && near(x, sx)) goTo(ex, ey);
            if (y >= ey - m && near(x, ex)) goTo(sx, sy);
            break;
        case 'K':
            if (near(x, sx) && near(y, sy)) goTo(ex, ey);
            if (near(x, ex) && near(y, ey)) goTo(sx, sy);
            break;
        default: break;
    }
}

void PickAircraftPatrolPoint(UnitId unit) {
    UnitObject& u = UnitObjects[unit];
    const int s = u.Speed;
    // Every draw of distance, kind and signs that lands on sea on the map, so one draw among
    // them gives what drawing until a valid one would, and an aircraft with none stays home.
    struct Point {
        int x, y;
    };
    std::vector<Point> valid;
    for (int d = 1; d <= 2; ++d)
        for (int kind = 1; kind <= 3; ++kind)
            for (int sx = 1; sx >= -1; sx -= 2)
                for (int sy = 1; sy >= -1; sy -= 2) {
                    const int step = s / d;
                    const int dx = kind == 2 ? 0 : sx * step;
                    const int dy = kind == 1 ? 0 : kind == 2 ? sx * step : sy * step;
                    const int x = u.X + dx, y = u.Y + dy;
                    if (IsOnMap(x, y) && !IsLandAt(x, y)) valid.push_back({x, y});
                }
    Point home{u.X, u.Y};
    if (!valid.empty()) {
        Randomize();
        home = valid[static_cast<std::size_t>(Random(static_cast<std::int32_t>(valid.size())))];
    }
    u.HomeX = static_cast<std::uint8_t>(home.x);
    u.HomeY = static_cast<std::uint16_t>(home.y);
}

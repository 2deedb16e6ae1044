#include "battle/ai_zones.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>

#include "state/ai_groups.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/random.h"
#include "state/rule_messages.h"
#include "state/ship_geometry.h"
#include "state/unit_objects.h"

namespace {

std::set<std::string>& ReportedRecords() {
    static std::set<std::string> reported;
    return reported;
}

bool IsLandAt(int x, int y) {
    DecodeTerrainCell(x, y);
    return DecodedCell.IsLand != 0;
}

// A sea zone is usable when its square lies wholly on the map.
bool ZoneLiesOnMap(const Zone& zone) {
    if (zone.Extent == 0 || zone.OriginX == 0 || zone.OriginY == 0) return false;
    const int last = zone.Extent - 1;
    return zone.OriginX + last <= MapCols && zone.OriginY + last <= MapRows && zone.OriginX + last <= MapSide &&
           zone.OriginY + last <= MapSide;
}

int SectorsInUse(const Zone& zone) { return zone.SectorCount > MaxZoneSectors ? MaxZoneSectors : zone.SectorCount; }

// How many 'H' (and as many 'V') bands a zone keeps: one per six cells, fewer when the bands and
// the diagonal sectors of a zone without a port would pass the sector capacity.
int BandCount(const Zone& zone) {
    const int room = (MaxZoneSectors - (zone.ZonePort == 0 ? 6 : 0)) / 2;
    const int n = zone.Extent / 6;
    return n < room ? n : room;
}

// Moves one end of a diagonal rail off the land, at most five steps toward the other end, never
// off the map.
void TrimEnd(std::uint32_t& x, std::uint32_t& y, std::uint32_t ox, std::uint32_t oy) {
    for (int step = 0; step < 5 && IsLandAt(static_cast<int>(x), static_cast<int>(y)); ++step) {
        const DiagonalDelta d =
            DiagonalStep(static_cast<int>(x), static_cast<int>(y), static_cast<int>(ox), static_cast<int>(oy));
        const int nx = static_cast<int>(x) + d.dx, ny = static_cast<int>(y) + d.dy;
        if (!IsOnMap(nx, ny)) return;
        x = static_cast<std::uint32_t>(nx);
        y = static_cast<std::uint32_t>(ny);
    }
}

bool MemberIdIsComputerSlot(UnitId id) { return id > EnemyIdBase && id <= EnemyIdBase + SideSlots; }

// The zone whose sectors a group takes: its own, or for a group with none the zone of its first
// member, so the draw and the rails read the same zone.
int SectorZoneOfGroup(const AiGroup& group) {
    if (group.GroupZone != 0 || !MemberIdIsComputerSlot(group.Members[1])) return group.GroupZone;
    return UnitObjects[group.Members[1]].ZoneNumber;
}

}  // namespace

void ReportBadRecordOnce(const std::string& text) {
    if (ReportedRecords().insert(text).second) ShowRuleMessage(text);
}

Zone* ZoneByNumber(int z) { return z >= 1 && z <= MaxZones ? &Zones[z] : nullptr; }

ZoneSector* SectorOfZone(int z, int s) {
    Zone* zone = ZoneByNumber(z);
    if (zone == nullptr || s < 1 || s > SectorsInUse(*zone)) return nullptr;
    return &zone->Sectors[s];
}

SectorRail* RailOfSector(int z, int s, int r) {
    ZoneSector* sector = SectorOfZone(z, s);
    if (sector == nullptr || r < 1 || r > 3) return nullptr;
    return &sector->Rails[r];
}

int RailsNeeded(int members) { return std::min(members, RailsPerSector); }

int FreeFittingSectors(int z, int members) {
    const Zone* zone = ZoneByNumber(z);
    if (zone == nullptr) return 0;
    int n = 0;
    for (int s = 1; s <= SectorsInUse(*zone); ++s)
        if (zone->Sectors[s].OccupyingGroup == 0 && zone->Sectors[s].UsableRails >= RailsNeeded(members)) ++n;
    return n;
}

DiagonalDelta DiagonalStep(int ax, int ay, int bx, int by) { return {ax <= bx ? 1 : -1, ay <= by ? 1 : -1}; }

void SetUpAiZones() {
    ReportedRecords().clear();
    const int last = SeaZoneCount + 4 > MaxZones ? MaxZones : SeaZoneCount + 4;
    for (int z = 5; z <= last; ++z) {
        Zone& zone = Zones[z];
        for (int s = 1; s <= MaxZoneSectors; ++s) zone.Sectors[s] = ZoneSector{};
        zone.SectorCount = 0;
        if (zone.Extent == 0) continue;  // no header was read for it
        if (!ZoneLiesOnMap(zone)) {
            ReportBadRecordOnce("Zone " + std::to_string(z) + " does not lie on the map; it gets no sectors.");
            continue;
        }
        BuildZoneSectors(z);
        GradeZoneRails(z);
        if (zone.ZonePort == 0) AddDiagonalSectors(z);
    }
    // After a load the groups still name the sectors they held: those stay theirs, so no second
    // group is drawn into them.
    for (int g = 1; g <= AiGroupCount && g <= MaxAiGroups; ++g)
        if (ZoneSector* held = SectorOfZone(AiGroups[g].GroupZone, AiGroups[g].GroupSector);
            held != nullptr && held->OccupyingGroup == 0)
            held->OccupyingGroup = static_cast<std::uint8_t>(g);
}

void BuildZoneSectors(int z) {
    Zone& zone = Zones[z];
    const int n = BandCount(zone);
    zone.SectorCount = static_cast<std::uint8_t>(2 * n);
    static constexpr int RailOffsets[3] = {0, 3, 5};
    for (int s = 1; s <= n; ++s) {
        ZoneSector& h = zone.Sectors[s];
        ZoneSector& v = zone.Sectors[n + s];
        h = ZoneSector{};
        v = ZoneSector{};
        h.SectorKind = 'H';
        v.SectorKind = 'V';
        for (int r = 1; r <= 3; ++r) {
            h.Rails[r].FixedCoordinate = static_cast<std::uint8_t>(zone.OriginY + 6 * (s - 1) + RailOffsets[r - 1]);
            v.Rails[r].FixedCoordinate = static_cast<std::uint8_t>(zone.OriginX + 6 * (s - 1) + RailOffsets[r - 1]);
        }
    }
}

void GradeZoneRails(int z) {
    Zone& zone = Zones[z];
    const int extent = zone.Extent;
    for (int s = 1; s <= SectorsInUse(zone); ++s) {
        ZoneSector& sector = zone.Sectors[s];
        if (sector.SectorKind != 'H' && sector.SectorKind != 'V') continue;
        const bool across = sector.SectorKind == 'H';
        int shortRails = 0;
        for (int r = 1; r <= 3; ++r) {
            SectorRail& rail = sector.Rails[r];
            const int fixed = rail.FixedCoordinate;
            auto cellAt = [&](int i, int& x, int& y) {
                x = across ? zone.OriginX - 1 + i : fixed;
                y = across ? fixed : zone.OriginY - 1 + i;
            };
            int first = 0, lastSea = 0;
            for (int i = 1; i <= extent && first == 0; ++i) {
                int x, y;
                cellAt(i, x, y);
                if (!IsLandAt(x, y)) first = i;
            }
            for (int i = extent; i >= 1 && first != 0 && lastSea == 0; --i) {
                int x, y;
                cellAt(i, x, y);
                if (!IsLandAt(x, y)) lastSea = i;
            }
            if (first == 0) {
                // No sea on the line: the rail leads nowhere and is never worth a member.
                rail.StartX = rail.StartY = rail.EndX = rail.EndY = 0;
                rail.Grade = RailShort;
                ++shortRails;
                continue;
            }
            int x, y;
            cellAt(first, x, y);
            rail.StartX = static_cast<std::uint32_t>(x);
            rail.StartY = static_cast<std::uint32_t>(y);
            cellAt(lastSea, x, y);
            rail.EndX = static_cast<std::uint32_t>(x);
            rail.EndY = static_cast<std::uint32_t>(y);
            const int length = lastSea + 1 - first;
            rail.Grade = RailMedium;
            if (length >= extent * 75 / 100) rail.Grade = RailLong;
            if (length < extent * 45 / 100) rail.Grade = RailShort;
            if (rail.Grade == RailShort) ++shortRails;
        }
        sector.UsableRails = static_cast<std::uint8_t>(3 - shortRails);
    }
}

void AddDiagonalSectors(int z) {
    Zone& zone = Zones[z];
    const int x0 = zone.OriginX, y0 = zone.OriginY, s = zone.Extent;
    // The short diagonals start four cells in: a zone narrower than that has no diagonal sectors.
    if (s < 5 || SectorsInUse(zone) + 6 > MaxZoneSectors) return;
    const int lines[6][4] = {
        {x0, y0, x0 + s - 1, y0 + s - 1},         {x0, y0 + 4, x0 + s - 5, y0 + s - 1},
        {x0 + 4, y0, x0 + s - 1, y0 + s - 5},     {x0, y0 + s - 1, x0 + s - 1, y0},
        {x0 + 4, y0 + s - 1, x0 + s - 1, y0 + 4}, {x0, y0 + s - 5, x0 + s - 5, y0},
    };
    for (int k = 1; k <= 6; ++k) {
        ZoneSector& sector = zone.Sectors[zone.SectorCount + k];
        sector = ZoneSector{};
        sector.SectorKind = 'K';
        SectorRail& rail = sector.Rails[1];
        rail.StartX = static_cast<std::uint32_t>(lines[k - 1][0]);
        rail.StartY = static_cast<std::uint32_t>(lines[k - 1][1]);
        rail.EndX = static_cast<std::uint32_t>(lines[k - 1][2]);
        rail.EndY = static_cast<std::uint32_t>(lines[k - 1][3]);
        rail.Grade = RailLong;
        TrimEnd(rail.StartX, rail.StartY, rail.EndX, rail.EndY);
        TrimEnd(rail.EndX, rail.EndY, rail.StartX, rail.StartY);
        sector.UsableRails = 1;
        if (k == 1 || k == 4) {
            // The two main diagonals take whole groups: all three rails run on the one line.
            sector.UsableRails = 3;
            sector.Rails[2] = sector.Rails[3] = rail;
        }
    }
    zone.SectorCount = static_cast<std::uint8_t>(zone.SectorCount + 6);
}

void AssignGroupRails(std::uint8_t g) {
    if (g < 1 || g > MaxAiGroups) return;
    AiGroup& group = AiGroups[g];
    int n = 0, weight = 0;
    for (int k = 1; k <= 4; ++k) {
        const UnitId id = group.Members[k];
        if (id == 0 || !MemberIdIsComputerSlot(id)) continue;
        ++n;
        const int t = UnitObjects[id].TypeId;
        if (t >= 1 && t <= 49) weight += 1;
        if (IsTwoCellType(t)) weight += 2;
    }
    int place = 0;
    for (int k = 1; k <= 4; ++k) {
        const UnitId id = group.Members[k];
        if (id == 0 || !MemberIdIsComputerSlot(id)) continue;
        ++place;
        std::uint8_t rail = static_cast<std::uint8_t>((place - 1) % 3 + 1);
        if (n == 2 && place == 2) rail = weight >= 3 ? 3 : 2;
        UnitObjects[id].RailNumber = rail;
    }
}

void AssignSectorToGroup(std::uint8_t g) {
    if (g < 1 || g > MaxAiGroups) return;
    AiGroup& group = AiGroups[g];
    const int z = SectorZoneOfGroup(group);
    if (ZoneByNumber(z) == nullptr) return;
    Zone& zone = Zones[z];
    if (FreeFittingSectors(z, group.MemberCount) == 0) {
        for (int k = 1; k <= 4; ++k)
            if (MemberIdIsComputerSlot(group.Members[k])) UnitObjects[group.Members[k]].AiState = AiStateNoFreeSector;
        return;
    }
    // Only a sector this group holds in this zone is released; a stale number from a zone the
    // group has left names another group's sector here.
    if (ZoneSector* held = SectorOfZone(z, group.GroupSector); held != nullptr && held->OccupyingGroup == g)
        held->OccupyingGroup = 0;
    // One seed, then draws until a fitting free sector comes up: one exists, so the draws end.
    Randomize();
    int s = 0;
    do {
        s = Random(SectorsInUse(zone)) + 1;
    } while (zone.Sectors[s].OccupyingGroup != 0 || zone.Sectors[s].UsableRails < RailsNeeded(group.MemberCount));
    group.GroupSector = static_cast<std::uint8_t>(s);
    zone.Sectors[s].OccupyingGroup = g;
    AssignGroupRails(g);
}

void ReleaseGroupSector(std::uint8_t g) {
    if (g < 1 || g > MaxAiGroups) return;
    AiGroup& group = AiGroups[g];
    // Only a sector that names this group is freed: the same number in another zone is another's.
    for (int z : {static_cast<int>(group.PreviousZone), static_cast<int>(group.GroupZone), SectorZoneOfGroup(group)})
        if (ZoneSector* held = SectorOfZone(z, group.GroupSector); held != nullptr && held->OccupyingGroup == g)
            held->OccupyingGroup = 0;
    group.GroupSector = 0;
}

void SendGroupToSector(std::uint8_t g) {
    if (g < 1 || g > MaxAiGroups) return;
    AiGroup& group = AiGroups[g];
    for (int k = 1; k <= 4; ++k) {
        const UnitId id = group.Members[k];
        if (!MemberIdIsComputerSlot(id)) continue;
        UnitObject& u = UnitObjects[id];
        if (u.AiState != AiStateNoFreeSector) u.AiState = AiStateSailingToRailEnd;
        u.SectorNumber = group.GroupSector;
        u.AiCounter = 0;
        const SectorRail* rail = RailOfSector(SectorZoneOfGroup(group), group.GroupSector, u.RailNumber);
        if (rail == nullptr || rail->StartX == 0) continue;  // no sector or a rail with no sea: home stays
        const long sx = static_cast<long>(rail->StartX) - u.X, sy = static_cast<long>(rail->StartY) - u.Y;
        const long ex = static_cast<long>(rail->EndX) - u.X, ey = static_cast<long>(rail->EndY) - u.Y;
        const bool endIsFarther = sx * sx + sy * sy < ex * ex + ey * ey;
        u.HomeX = static_cast<std::uint8_t>(endIsFarther ? rail->EndX : rail->StartX);
        u.HomeY = static_cast<std::uint16_t>(endIsFarther ? rail->EndY : rail->StartY);
    }
}

void SendGroupToZone(std::uint8_t g) {
    if (g < 1 || g > MaxAiGroups) return;
    AiGroup& group = AiGroups[g];
    const Zone* zone = ZoneByNumber(group.GroupZone);
    if (zone == nullptr) return;
    // The group leaves the sector it held, in the zone it held it in.
    ReleaseGroupSector(g);
    for (int k = 1; k <= 4; ++k) {
        if (!MemberIdIsComputerSlot(group.Members[k])) continue;
        UnitObject& u = UnitObjects[group.Members[k]];
        if (!u.InUse) continue;
        u.AiState = AiStateSailingToZone;
        u.AiCounter = 0;
        u.ZoneNumber = group.GroupZone;
        u.HomeX = static_cast<std::uint8_t>(zone->OriginX + zone->Extent / 2);
        u.HomeY = static_cast<std::uint16_t>(zone->OriginY + zone->Extent / 2);
    }
}

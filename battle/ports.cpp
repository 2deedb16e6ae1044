#include "battle/ports.h"

#include <cmath>
#include <cstdint>

#include "battle/ai_zones.h"
#include "battle/messages.h"
#include "battle/victory.h"
#include "battle/view/map_painters.h"
#include "battle/view/screen_buttons.h"
#include "state/ai_groups.h"
#include "state/cell_chain.h"
#include "state/checked_array.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/random.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"

namespace {

// A port's terrain class moves by one class (100 in the cell code) when it changes hands.
constexpr int PortClassStep = 100;
// A group farther than this from the port zone's origin is not sent against it.
constexpr int AttackReach = 24;
constexpr int MaxCandidateGroups = 10;

int PlayerObjectiveKind() { return ObjectiveBlocks[1].ObjectiveKind; }

bool PortObjective() { return PlayerObjectiveKind() == 1 || PlayerObjectiveKind() == 2; }

int GroupCount() { return AiGroupCount < MaxAiGroups ? AiGroupCount : MaxAiGroups; }

bool IsUnitWord(long word) { return word >= FirstUnitId && word <= LastUnitId; }

bool MemberInUse(UnitId id) { return id != 0 && UnitObjects[id].InUse; }

// A zone some group of the computer stands in with a member still in use.
bool ZoneGuarded(std::uint8_t zone) {
    for (int g = 1; g <= GroupCount(); ++g) {
        const AiGroup& grp = AiGroups[g];
        if (grp.GroupZone != zone || grp.MemberCount == 0) continue;
        for (int slot = 1; slot <= 4; ++slot)
            if (MemberInUse(grp.Members[slot])) return true;
    }
    return false;
}

// Transports and submarines (in the space program also its light craft) and aircraft never take
// a port.
bool NeverCaptures(int type) {
    const int lastSmall = SpaceMode ? 24 : 19;
    return (type >= 1 && type <= lastSmall) || IsAircraftType(type) || IsAuxiliaryType(type);
}

// The unit on top of a cell, or 0 when the cell holds terrain.
UnitId UnitOnCell(int x, int y) {
    const long word = MapCells[x][y];
    return IsUnitWord(word) ? static_cast<UnitId>(word) : 0;
}

// The port cell with its new colours, painted where the tactical view shows it.
void RepaintPortCell(const PortRecord& port) {
    if (UnitId top = UnitOnCell(port.X, port.Y); top != 0)
        DrawUnitObject(0, top, true, 0);
    else
        DrawMapPosition(MapCells[port.X][port.Y], static_cast<std::int8_t>(port.X), static_cast<std::int8_t>(port.Y),
                        0);
    if (port.X > ScrollX && port.X <= ScrollX + ViewCols && port.Y > ScrollY && port.Y <= ScrollY + ViewRows)
        CopyCellToMapView((port.X - ScrollX - 1) * TileSize, (port.Y - ScrollY - 1) * TileSize);
}

}  // namespace

void CheckPortCapture(UnitId id, std::uint8_t side) {
    const bool twoCell = IsTwoCellType(UnitObjects[id].TypeId);
    for (int cell = 0; cell < (twoCell ? 2 : 1); ++cell) {
        // A capture that ended the mission ends the checks of the old mission with it.
        if (MissionOver) return;
        const UnitId v = cell == 0 ? id : CompanionIdOf(id);
        // side 2: a player unit on a computer port.
        if (TryCapturePort(v, side) && side == ComputerOwner && PlayerObjectiveKind() == 1) CheckVictoryNow();
    }
}

bool TryCapturePort(UnitId id, std::uint8_t side) {
    const UnitObject& u = UnitObjects[id];
    // The main object carries the unit's orders and whether it is still in play.
    const UnitId main = IsCompanionId(id) ? MainIdOfCompanion(id) : id;
    if (!UnitObjects[main].InUse || NeverCaptures(u.TypeId)) return false;
    for (int p = 1; p <= PortCount(); ++p) {
        const PortRecord& port = PortList[p];
        if (port.Owner != side || port.X != u.X || port.Y != u.Y || port.X == 0) continue;
        if (side == PlayerOwner) {
            CapturePort(static_cast<std::uint8_t>(p));
            if (PortObjective()) HoldPort(static_cast<std::uint8_t>(p), main);
            return true;
        }
        const UnitId holder = UnitOnCell(port.X, port.Y);
        const int holderType = holder != 0 ? UnitObjects[holder].TypeId : u.TypeId;
        if (IsTransportType(holderType) && holderType != 0) continue;
        const bool major = port.PortClass == MajorPortClass;
        CapturePort(static_cast<std::uint8_t>(p));
        if (major && PortObjective()) RecallGroupToPort(static_cast<std::uint8_t>(p));
        return true;
    }
    return false;
}

void CapturePort(std::uint8_t p) {
    PortRecord& port = PortList[p];
    std::int32_t earned = 0;
    // The class of the terrain under whatever stands on the cell: an aircraft back over a ship
    // keeps the ship's id as its Background, never a port code.
    MapCellCode& terrain = BottomTerrainWord(port.X, port.Y);
    if (port.Owner == PlayerOwner) {
        terrain = static_cast<MapCellCode>(terrain + PortClassStep);
        port.Owner = ComputerOwner;
        MessageCode = static_cast<std::uint8_t>(MsgPortConqueredBase + p);
    } else if (port.Owner == ComputerOwner) {
        if (port.PlayerHeld == 0)
            earned = ApplyScoreEvent(port.PortClass == MajorPortClass ? ScoreMajorPortLiberated : ScorePortLiberated);
        terrain = static_cast<MapCellCode>(terrain - PortClassStep);
        port.Owner = PlayerOwner;
        port.PlayerHeld = 1;
        MessageCode = static_cast<std::uint8_t>(MsgPortLiberatedBase + p);
    }
    RepaintPortCell(port);
    if (SpaceMode) {
        ShowGameMessage(MessageCode);
        return;
    }
    SetMessageFormTag(earned);
    if (ForEdition(GlobalConfig.TurnReportInPanel)) {
        ShowMessagePanel();
        SetOrderButtonsEnabled(false);
        ShowPortChange(1);
        DrawNationFlag(1);
    } else {
        ShowGameMessage(MessageCode);
    }
}

void HoldZonePort(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    if (u.ZoneNumber == 0) return;
    int last = 0;
    for (int p = 1; p <= PortCount(); ++p)
        if (PortList[p].PortClass == MajorPortClass && PortList[p].PortZone == u.ZoneNumber) last = p;
    if (last == 0) return;
    if (u.X == PortList[last].X && u.Y == PortList[last].Y && PortObjective())
        HoldPort(static_cast<std::uint8_t>(last), id);
}

void HoldPort(std::uint8_t p, UnitId id) {
    const std::uint8_t zone = PortList[p].PortZone;
    if (zone == 0) return;
    for (int g = 1; g <= GroupCount(); ++g) {
        AiGroup& grp = AiGroups[g];
        if (grp.GroupZone != zone) continue;
        for (int slot = 1; slot <= 4; ++slot)
            if (grp.Members[slot] != 0) UnitObjects[grp.Members[slot]].AiState = AiStateNeedsSector;
        UnitObjects[id].AiState = AiStateNoFreeSector;
        return;
    }
}

void RecallGroupToPort(std::uint8_t p) {
    const std::uint8_t zone = PortList[p].PortZone;
    if (zone == 0) return;
    for (int g = 1; g <= GroupCount(); ++g) {
        AiGroup& grp = AiGroups[g];
        if (grp.GroupZone != zone) continue;
        // A lost member keeps its slot while the count falls, so every slot is looked at.
        bool anyInUse = false;
        for (int slot = 1; slot <= 4; ++slot) anyInUse = anyInUse || MemberInUse(grp.Members[slot]);
        if (!anyInUse) return;
        for (int slot = 1; slot <= 4; ++slot) {
            const UnitId m = grp.Members[slot];
            if (MemberInUse(m) && UnitObjects[m].AiState != AiStateNoFreeSector)
                UnitObjects[m].AiState = AiStateSailingToPort;
        }
        return;
    }
}

void PlanPortAttack() {
    // A mission ended during the computer's phase plans nothing more.
    if (MissionOver) return;
    const int period = CurrentMission.PortAttackPeriod;
    if (period == 0 || TurnNumber == 0 || TurnNumber % period != 0) return;
    const int count = PortCount();

    // The player's major ports that no computer group guards, in port order.
    struct Candidate {
        std::uint8_t port = 0;
        std::uint8_t zone = 0;
        bool taken = true;
    };
    CheckedArray<Candidate, 1, MaxPorts> table;
    int n = 0;
    for (int p = 1; p <= count; ++p) {
        const PortRecord& port = PortList[p];
        if (port.Owner != PlayerOwner || port.PortClass != MajorPortClass) continue;
        // A port that no zone names has nowhere to be attacked from.
        if (port.PortZone == 0 || ZoneGuarded(port.PortZone)) continue;
        ++n;
        table[n] = Candidate{static_cast<std::uint8_t>(p), port.PortZone, false};
    }
    if (n == 0) return;

    // Draw over all port numbers; the running sum of taken entries ends a draw that keeps
    // missing, since it grows on every round once one entry is taken.
    int tries = 0;
    for (;;) {
        for (int i = 1; i <= count; ++i) tries += table[i].taken ? 1 : 0;
        if (tries >= 2 * count) return;
        Randomize();
        const int a = Random(count) + 1;
        if (table[a].taken) continue;
        table[a].taken = true;
        const std::uint8_t g = FindGroupForPortZone(table[a].zone);
        if (g == 0) continue;
        AiGroup& grp = AiGroups[g];
        grp.PreviousZone = grp.GroupZone;
        grp.GroupZone = table[a].zone;
        grp.TurnsInZone = 0;
        SendGroupToZone(g);
        return;
    }
}

std::uint8_t FindGroupForPortZone(std::uint8_t z) {
    if (z == 0 || z > MaxZones) return 0;
    struct Candidate {
        std::uint8_t group = 0;
        int x = 0;
        int y = 0;
    };
    CheckedArray<Candidate, 1, MaxCandidateGroups> candidates;
    int n = 0;
    for (int g = 1; g <= GroupCount(); ++g) {
        const AiGroup& grp = AiGroups[g];
        if (grp.MemberCount == 0 || grp.GroupZone == 0 || grp.GroupZone > MaxZones) continue;
        const Zone& zone = Zones[grp.GroupZone];
        if (zone.ZonePort != 0) continue;
        // Where the group is: the cell of its last member still in use (a lost one keeps its slot).
        int x = 0, y = 0;
        for (int slot = 4; slot >= 1; --slot) {
            const UnitId m = grp.Members[slot];
            if (!MemberInUse(m)) continue;
            x = UnitObjects[m].X;
            y = UnitObjects[m].Y;
            break;
        }
        for (int link = 1; link <= 5; ++link)
            if (zone.ZoneLinks[link] == z && n < MaxCandidateGroups)
                candidates[++n] = Candidate{static_cast<std::uint8_t>(g), x, y};
    }
    const Zone& target = Zones[z];
    int best = AttackReach;
    std::uint8_t result = 0;
    for (int i = 1; i <= n; ++i) {
        const double dx = candidates[i].x - target.OriginX;
        const double dy = candidates[i].y - target.OriginY;
        const int d = static_cast<int>(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
        if (d < best) {
            best = d;
            result = candidates[i].group;
        }
    }
    return result;
}

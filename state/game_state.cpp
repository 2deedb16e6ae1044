#include "state/game_state.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/clock.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/losses.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/objectives.h"

void ClearGameState() {
    for (int x = 1; x <= MapSide; ++x)
        for (int y = 1; y <= MapSide; ++y) {
            MapCells[x][y] = 0;
            OverlayMap[x][y] = 0;
            if (!SpaceMode) {  // the space program keeps no map layers
                MapLayers[3][x][y] = 0;
                MapLayers[4][x][y] = 0;
            }
        }

    for (long id = FirstUnitId; id <= LastUnitId; ++id) {
        UnitObject& u = UnitObjects[id];
        // The applied bonus levels and FifthValue keep their values: creation overwrites them.
        const std::uint8_t speed = u.SpeedLevel, radar = u.RadarLevel, armour = u.ArmourLevel, fire = u.FireLevel,
                           fifth = u.FifthLevel, fifthValue = u.FifthValue;
        const ShortString<15> name = u.Name;
        u = UnitObject{};
        u.Name = name;
        u.Name.SetLength(0);
        u.SpeedLevel = speed;
        u.RadarLevel = radar;
        u.ArmourLevel = armour;
        u.FireLevel = fire;
        u.FifthLevel = fifth;
        u.FifthValue = fifthValue;
    }

    for (int g = 1; g <= MaxAiGroups; ++g) {
        AiGroup& a = AiGroups[g];
        a.GroupId = static_cast<std::uint8_t>(g);
        a.GroupSectorKind = ' ';
        a.MemberCount = 0;
        a.Members.Fill(0);
        a.GroupZone = 0;
        a.PreviousZone = 0;
        a.GroupSector = 0;
        a.GroupTurns = 0;
        // TurnsInZone keeps its value.
    }

    MapCols = 96;
    MapRows = 96;
    MapFileCols = 0;
    MapFileRows = 0;
    NameCellCount = 0;

    MissionScalars = {};
    PlayerUnitCount = 0;
    PlayerAircraftCount = 0;
    EnemyUnitCount = 0;
    AiGroupCount = 0;
    SeaZoneCount = 0;
    if (GameType != 3) PlayerNation = 0;  // a campaign keeps the player's nation

    for (int side = 1; side <= 2; ++side) {
        ObjectiveBlock& b = ObjectiveBlocks[side];
        const std::uint8_t limit = b.TimeLimit;  // the next scenario load overwrites it
        b = ObjectiveBlock{};
        b.TimeLimit = limit;
    }

    LossList = {};
    WreckList.Fill(WreckEntry{});
    PortList.Fill(PortRecord{});
}

void ClearMissionState() {
    GameScalars = {};
    MissionScore = 0;
    CampaignState = {};
}

namespace {
// The longest sleep between two checks of a wait: what the handler drew shows this often.
constexpr std::int64_t BusyWaitStepMs = 10;
}  // namespace

void BusyWaitMs(std::int32_t ms) {
    const std::int64_t start = kit::Clock::NowMs();
    for (;;) {
        const std::int64_t now = kit::Clock::NowMs();
        const std::int64_t elapsed = now - start;
        if (elapsed + 15 >= ms) return;
        if (kit::Clock::IsVirtual()) {
            kit::Clock::Advance(ms - 15 - elapsed);  // the next reading ends the wait
        } else {
            // Asleep between the checks: what the wait's handler drew shows at each, and the
            // wait costs no processor time meanwhile.
            kit::Clock::Idle();
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::clamp<std::int64_t>(ms - 15 - elapsed, 1, BusyWaitStepMs)));
        }
    }
}

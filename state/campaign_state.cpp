#include "state/campaign_state.h"

#include "state/game_state.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/rounding.h"
#include "state/scenario_records.h"

namespace {

constexpr std::uint8_t CampaignGameType = 3;
constexpr std::uint8_t DefendObjectiveKind = 5;

}  // namespace

std::uint16_t NextCampaignMission(std::uint16_t campaignId, std::uint8_t k) {
    std::uint16_t next = 0;
    for (const ScenarioRecord& r : ReadScenarioFile()) {
        if (r.GameType != CampaignGameType || r.ScenarioId != campaignId) continue;
        if (k >= 1 && k <= 16)
            next = r.CampaignMembers[k];
        else if (k == 17)
            next = r.MemberEnd;
        else
            next = 0;
    }
    if (next == 0) CampaignState.CampaignFinished = 1;
    return next;
}

void RecordCampaignMission() {
    CampaignState.CarriedPoints = static_cast<std::uint16_t>(PlayerProductionPoints >= 0 ? PlayerProductionPoints : 0);
    CampaignState.CampaignScore = static_cast<std::uint16_t>(CampaignState.CampaignScore + MissionScore);
    const int k = CampaignState.MissionNumber;
    if (k < 1 || k > 16) return;
    CampaignMissionEntry& e = CampaignState.CampaignMissions[k];
    e.Result = MissionResult;
    e.Maximum = MissionMaxScore();
    e.Score = MissionScore;
}

std::uint16_t MissionMaxScore() {
    if (ObjectiveBlocks[1].ObjectiveKind == DefendObjectiveKind) EnemySpentPoints = 0;
    long ports = 0;
    for (int p = 1; p <= PortCount(); ++p)
        if (PortList[p].StartOwner == ComputerOwner && PortList[p].PortClass == OrdinaryPortClass) ++ports;
    const std::int64_t spent = RoundHalfEven(std::int64_t(EnemySpentPoints) * 7, 100);
    return static_cast<std::uint16_t>((550 + 8 * ports + spent) & 0xFFFF);
}

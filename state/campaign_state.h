#pragma once
// The running campaign: carried points, score and each mission's result.
#include <cstdint>

#include "state/checked_array.h"
#include "state/short_string.h"

struct CampaignMissionEntry {
    std::uint8_t Result = 0;
    std::uint16_t Score = 0;
    std::uint16_t Maximum = 0;
};

struct CampaignStateRecord {
    std::uint8_t CampaignNumber = 0;
    std::uint16_t CampaignId = 0;
    ShortString<15> CampaignName;
    std::uint16_t CarriedPoints = 0;
    std::uint16_t CampaignScore = 0;
    std::uint8_t MissionNumber = 0;
    std::uint16_t CampaignSpare = 0;
    CheckedArray<CampaignMissionEntry, 1, 16> CampaignMissions;
    std::uint8_t CampaignFinished = 0;
};

inline CampaignStateRecord CampaignState;

// The ScenarioId of member k (1..16; 17 reads the closing word) of the campaign with this id in
// the scenario list, the last matching record winning; 0 when there is none, which marks the
// campaign finished.
std::uint16_t NextCampaignMission(std::uint16_t campaignId, std::uint8_t k);
// Books the mission just won: the points carried on, the campaign score, the mission's entry.
void RecordCampaignMission();
// The most a mission can score: 550, 8 for each ordinary port the computer first held, and 7 in
// a hundred of the points the computer spent (none for objective kind 5).
std::uint16_t MissionMaxScore();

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

#pragma once
// Computer-side groups of up to four units, each patrolling one zone sector. The mission
// set-up, the reset and saved games share them; the battle engine builds and moves them.
#include <cstdint>

#include "state/checked_array.h"
#include "state/unit_objects.h"

struct AiGroup {
    std::uint8_t GroupId = 0;
    std::uint8_t GroupSector = 0;
    std::uint8_t GroupZone = 0;
    std::uint8_t PreviousZone = 0;
    char GroupSectorKind = 0;
    std::uint8_t MemberCount = 0;
    CheckedArray<UnitId, 1, 4> Members;
    std::uint32_t GroupTurns = 0;
    std::uint8_t TurnsInZone = 0;
};

inline constexpr int MaxAiGroups = 20;
inline CheckedArray<AiGroup, 1, MaxAiGroups> AiGroups;
inline std::uint8_t AiGroupCount = 0;

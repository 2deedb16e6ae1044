#pragma once
// A side's objective: kind, the three grading thresholds, what to eliminate or escort, the time
// limit. 11 bytes inside the scenario record; ObjectiveBlocks[1] is the player's, [2] the computer's.
#include <cstdint>

#include "state/checked_array.h"

struct ObjectiveBlock {
    std::uint8_t ObjectiveKind = 0;
    std::uint8_t MajorThreshold = 0;
    std::uint8_t VictoryThreshold = 0;
    std::uint8_t MinorThreshold = 0;
    std::uint8_t Reserved4 = 0;
    std::uint8_t ObjectiveType = 0;
    std::uint8_t ObjectiveCount = 0;
    std::uint8_t ObjectivePort = 0;
    std::uint8_t ObjectiveProgress = 0;
    std::uint8_t Reserved9 = 0;
    std::uint8_t TimeLimit = 0;
};

inline constexpr std::size_t ObjectiveBlockSize = 11;
inline CheckedArray<ObjectiveBlock, 1, 2> ObjectiveBlocks;

#pragma once
// The units lost in the running mission, and the last-seen markers that hidden computer ships
// leave on their cells. Both are saved raw with the game, so their byte layouts are fixed.
#include <cstdint>

#include "state/checked_array.h"

struct LossEntry {
    std::uint8_t LossType = 0;
    std::uint8_t LossSide = 0;
};

// 204 bytes: count, a reserved byte, then entries 1..101 of (type, side).
struct LossListRecord {
    std::uint8_t LossCount = 0;
    std::uint8_t Reserved = 0;
    CheckedArray<LossEntry, 1, 101> Entries;
};

// 120 bytes: entry 0 holds the count in its first byte; entries 1..29 are marker cells.
struct WreckEntry {
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint16_t SavedClass = 0;
};

inline LossListRecord LossList;
inline CheckedArray<WreckEntry, 0, 29> WreckList;

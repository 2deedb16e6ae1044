#pragma once
// What the naval and the space scenario bases write their rows with: the game kinds, an
// objective as its row gives it, and a fixed placement. Only the two scenario-base files use it.
#include <cstdint>

#include "state/objectives.h"

namespace scenario_definitions {

enum Kind : std::uint8_t { DM = 1, M = 2 };

// Thresholds are turns (kinds 1, 3, 5) or counts (2, 4).
struct Objective {
    std::uint8_t kind, major, victory, minor, type, count, port, limit;
};
struct Placement {
    std::uint8_t type, column, row;
};

// The objective block of a scenario record, its progress and reserved bytes 0.
inline ObjectiveBlock ToObjectiveBlock(const Objective& o) {
    ObjectiveBlock b;
    b.ObjectiveKind = o.kind;
    b.MajorThreshold = o.major;
    b.VictoryThreshold = o.victory;
    b.MinorThreshold = o.minor;
    b.ObjectiveType = o.type;
    b.ObjectiveCount = o.count;
    b.ObjectivePort = o.port;
    b.TimeLimit = o.limit;
    return b;
}

}  // namespace scenario_definitions

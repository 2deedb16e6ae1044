#pragma once
// What the contact scan and the fire both test, below them both: the fire rule, the sensor
// window a unit sees and fires into, and the lists of targets and hunted units the scan fills
// and the fire reads.
#include <cstdint>

#include "state/checked_array.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

// The targets of the unit whose contacts were scanned last: entries 1..Count, each a main id
// (never a second cell), none twice. A scan that finds more than 20 keeps the first 20.
struct TargetListRecord {
    std::uint16_t Count = 0;
    CheckedArray<UnitId, 1, 20> Entries;
};
inline TargetListRecord TargetList;

// The player units the computer side hunts during one of its phases. Entries go into the first
// free slot and are cleared in place, so used and free slots alternate: readers walk all 30
// slots, never 1..Count. Count is the number of entries in use.
inline constexpr int PursuitSlots = 30;
struct PursuitListRecord {
    std::uint16_t Count = 0;
    CheckedArray<UnitId, 1, PursuitSlots> Entries;
};
inline PursuitListRecord PursuitList;  // "AGONIC" in the state dump

// The sensor window spans this many cells on each side of its centre: 7 x 7 cells.
inline constexpr int SensorReach = 3;
// The fire rule: submarines need a sonar attacker, aircraft an anti-air one (or types 72, 82),
// port installations can't be attacked by submarines.
bool FireRuleAllows(UnitTypeId attackerType, UnitTypeId targetType);
// The mask radius used for a unit's RadarRange: ranges beyond the masks take the widest.
int SensorRadius(std::uint8_t radarRange);
// True when (x, y) lies in the sensor window of radius r around (cx, cy), on the map.
bool InSensorWindow(int r, int cx, int cy, int x, int y);

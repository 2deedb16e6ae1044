#pragma once
// The contact scan after a move and at the end of the player's phase: what a unit sees, the
// coverage marks it writes, and the fire mode or attacks that follow.
#include <cstdint>

#include "state/checked_array.h"
#include "state/unit_objects.h"

// 1 once a scan has made a hidden computer unit visible; cleared at the start of every scan.
inline std::uint8_t NewContactFound = 0;

// The player units the computer side hunts during one of its phases. Entries go into the first
// free slot and are cleared in place, so used and free slots alternate: readers walk all 30
// slots, never 1..Count. Count is the number of entries in use.
inline constexpr int PursuitSlots = 30;
struct PursuitListRecord {
    std::uint16_t Count = 0;
    CheckedArray<UnitId, 1, PursuitSlots> Entries;
};
inline PursuitListRecord PursuitList;  // "AGONIC" in the state dump

// Mode 1 after a move, 0 for every player unit at the end of the player's phase.
void UpdateContacts(UnitId id, std::uint8_t mode);

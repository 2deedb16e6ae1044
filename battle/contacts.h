#pragma once
// The contact scan after a move and at the end of the player's phase: what a unit sees, the
// coverage marks it writes, and the fire mode or attacks that follow.
#include <cstdint>

#include "state/unit_objects.h"

// 1 once a scan has made a hidden computer unit visible; cleared at the start of every scan.
inline std::uint8_t NewContactFound = 0;

// Mode 1 after a move, 0 for every player unit at the end of the player's phase.
void UpdateContacts(UnitId id, std::uint8_t mode);

#pragma once
// The movement reach and radar range display of the game screen.
#include <cstdint>

#include "state/unit_objects.h"

// Mode 0 clears the unit's reach marks; any other mode shows them.
void RevealRadarRange(UnitId id, std::uint8_t mode);

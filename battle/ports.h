#pragma once
// Port attack and capture after a move.
#include <cstdint>

#include "state/unit_objects.h"

// side is the Owner value of the ports the unit may take: 2 for a player unit, 1 for a computer
// unit.
void CheckPortCapture(UnitId id, std::uint8_t side);
// The early hold check of a computer unit while the player's objective is a port attack.
void HoldZonePort(UnitId id);
// The computer's plan against the player's ports, twice at the end of every computer phase.
void PlanPortAttack();

#pragma once
// Attacks: the player's fire check, one attack with its damage and losses, and the hiding of
// seen computer ships at the end of the player's phase.
#include <cstdint>

#include "state/unit_objects.h"

// The player's fire check; target may be the second cell of a two-cell ship.
bool CanFireAt(UnitId attacker, UnitId target);
void ResolveAttack(UnitId attacker, UnitId target);
// Takes a destroyed unit off the map; returns the change of PlayerProductionPoints it caused.
std::int32_t DestroyUnit(UnitId id);
// The computer ships the player could see are hidden again, leaving last-seen markers.
void HideSeenEnemies();

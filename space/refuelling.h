#pragma once
// The space program's refuelling at the start of the player's turn. A unit's energy is its
// FifthValue, full at its type's FifthBase plus its own FifthLevel; it comes back in full beside
// a source (a station-type unit, an auxiliary of type 90, 93 or 96, or an own station), each
// refuelled unit named in the battle log. The turn start itself, StartPlayerTurnWithRefuel, is
// declared with the naval one in battle/turn_cycle.h.
#include <string>

#include "state/unit_objects.h"

// Refuels every own unit in slot order that stands beside a source and is low enough on energy
// (stations and auxiliaries at 30 or less, others at least 5 below full); aircraft and
// installations never refuel. Each refuelled unit's line goes to the top of the battle log.
void RefuelPlayerUnits();
// The source's name in the log line: "station" for an own station (source 1), else the class
// name of the source's type.
std::string RefuelSourceName(std::uint8_t source);

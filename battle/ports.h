#pragma once
// Port attack and capture. A port changes hands when a unit of the other side stands on it: a
// computer capture may keep the capturing unit on the port, a player capture of a major port calls
// the zone's computer group back to it, and the player's liberation points are paid once per
// port (PlayerHeld). Every few turns the computer sends one group against an unguarded major port
// of the player. Ports without a zone (PortZone 0) are never attacked, held or recalled to.
#include <cstdint>

#include "state/unit_objects.h"

// side is the Owner value of the ports the unit may take: 2 for a player unit, 1 for a computer
// unit.
void CheckPortCapture(UnitId id, std::uint8_t side);
// True when the unit (or the companion object of a two-cell ship) took a port of that side.
bool TryCapturePort(UnitId id, std::uint8_t side);
// The change of owner of a port, repainted and reported.
void CapturePort(std::uint8_t port);
// The early hold check of a computer unit while the player's objective is a port attack.
void HoldZonePort(UnitId id);
// The unit stays on the port (AiStateNoFreeSector) and the group of the port's zone takes sectors.
void HoldPort(std::uint8_t port, UnitId id);
// The group of the port's zone sails back to the port (AiStateSailingToPort).
void RecallGroupToPort(std::uint8_t port);
// The computer's plan against the player's ports, twice at the end of every computer phase.
void PlanPortAttack();
// The group nearest the zone's origin among those in portless zones linked to it, closer than
// 24 cells; 0 for none.
std::uint8_t FindGroupForPortZone(std::uint8_t zone);

#pragma once
// The computer's phase. Port installations and units with no free sector fire from where they
// stand; then every computer unit first joins the hunt for the player units that earlier
// computer units of the same phase found (PursuitList), and a unit that was not used for that
// follows the state of its group (AiState, named in state/unit_objects.h): sail to a rail of the
// group's sector, patrol it, leave for a linked zone, take a sector on arrival, sail to the
// zone's port, or stay where it is. Computer aircraft never leave their base cell: each phase they pick a
// patrol point and scan around it. Every move goes through MoveUnitObject, whose contact scan
// does the computer's firing. At the end the port attack is planned twice and the fire points
// are refilled.
//
// Every loop that moves units stops once MissionOver is set. A corrupt unit record (a group
// number that names no group, a unit off the map) is reported once and skipped.
#include <cstdint>

#include "battle/ai_zones.h"
#include "state/checked_array.h"
#include "state/unit_objects.h"

void RunEnemyTurn();

// Computer units that can reach the player unit this turn are sent next to it, aircraft first,
// then ships, then the rest, until it is no longer on the map.
void SendUnitsAgainst(UnitId target);
// Computer units that can reach (x, y) this turn are sent next to it; only sonar units when
// code mod 10 is not 0.
void SendUnitsTo(std::uint8_t x, std::uint8_t y, std::uint8_t code);
// The distance from the unit's cell to (x, y), rounded half to even, when it is below the unit's
// RadarRange + Speed; else 0.
std::int32_t UnitReach(UnitId unit, std::uint8_t x, std::uint8_t y);
struct ApproachCell {
    std::uint8_t X = 0, Y = 0;
};
// The first free cell in the rings around (x, y) that the unit can sail to this turn (any cell
// for an aircraft, sea for the rest); (0, 0) when there is none.
ApproachCell FindApproachCell(UnitId unit, std::uint8_t x, std::uint8_t y);
// How many rings around a target FindApproachCell examines for a unit type.
int ApproachRingCount(int type);

struct DestinedEntry {
    std::uint8_t Column = 0, Row = 0, Code = 0;
};
struct DestinedListRecord {
    int Count = 0;
    CheckedArray<DestinedEntry, 1, 10> Entries;
};
// The computer ships in use that carry a destination, in id order, at most 10: their cell and
// their DestX as the code.
void ListDestinedUnits(DestinedListRecord& list);

// Whether the unit's group should leave its zone for a linked one.
bool ShouldChangeZone(UnitId unit);
// Whether a link of the group's zone has room for the group and a free sector that fits it.
bool CanChangeZone(UnitId unit);
// Draws a linked zone with room for the unit's group and makes it the group's zone; after 99
// refused draws the group stays.
void PickNewZone(UnitId unit);
// A unit sailing to a zone takes AiStateNeedsSector near its centre, AiStateSailingToPort when the zone's port is the
// player's.
void CheckZoneReached(UnitId unit);
// A unit sailing to its rail starts patrolling (AiStatePatrollingRail) once it is on the rail's line.
void CheckRailReached(UnitId unit);
// At one end of its rail the unit turns toward the other end and counts the reversal.
void PatrolRail(UnitId unit);
// A computer aircraft's patrol point for this phase: Speed or Speed div 2 cells from its base in
// one of eight directions, on the map and not land; its base cell when no such cell exists.
void PickAircraftPatrolPoint(UnitId unit);

#pragma once
// Where units stand when a mission starts, and where the player may put new aircraft,
// artillery and radars during it.
#include <cstdint>

#include "state/unit_objects.h"

// The set of unit types a TypeRange byte names: 0 none, 1..100 one type, 101..200 the ten types
// value - 100 .. value - 91, 210 the types 10..49 (the space program knows 125, 130, 135 too).
bool TypeInRange(std::uint8_t range, int type);

// The set-up's placement steps, in their order.
void PlaceFixedPlayerUnits();
void SpreadComputerGroups();
void GuardComputerPorts();
void PlaceAircraftAtPorts();
void NameTargetUnits();

// Puts a unit (and a two-cell ship's companion on the neighbour its heading gives) on a cell,
// giving the cells it leaves their terrain back.
void PlaceShip(UnitId id, int x, int y, int heading);
// PlaceShip with heading 2, the zone of the group being placed and the computer's first state.
void PlaceUnitOnMap(UnitId id, int x, int y, std::uint8_t zone);
void PlaceGroupInZone(int group);
// False when the side owns no port with a free land cell near it (the aircraft stays off the map).
bool PlaceAircraftNearPort(UnitId id, int k);
void PutAircraft(UnitId id, int x, int y);

// During the game: may the side put an aircraft (or an installation) on this land cell?
bool CanPlaceAircraft(int x, int y, int side);
// Is there a free land cell within three cells of one of the player's ports?
bool FreeLandNearOwnPort();

#pragma once
// Creation of unit objects: values from the type and the side's technology, placement next to
// the side's home zone, and a name from the nation's ship-name file.
#include <cstdint>
#include <string>
#include <vector>

#include "state/unit_objects.h"
#include "state/unit_types.h"

// Fills a free slot as a live unit of the type. A slot outside the side's slots (player 1..89,
// computer 1..100) is refused with a message (false), so companion ids are never written as
// units and every player unit is one IsPlayerUnit counts.
bool CreateUnitObject(UnitId id, UnitTypeId type, std::uint8_t group);
// 1..4 unchanged; 5 -> 1, 6 -> 3, 7 -> 3, 8 -> 2; the space sides 9, 10 -> 1, 11 -> 4, 12 -> 2;
// others 0.
std::uint8_t MajorPowerOfNation(std::uint8_t nation);
// Puts a new ship into the first free sea cell near its side's home zone; a two-cell ship gets
// two neighbouring cells and its companion. No free cell: the unit stays off the map.
void PlaceNewUnit(UnitId id);
// Puts a unit (or a companion, id + 100) into a cell, keeping the cell's code as its Background.
void PlaceUnitAt(UnitId id, int x, int y, int heading);
// Names the unit from its nation's ship-name file: a name no live unit of its side wears, else
// "M-" and a number 0..998. A missing name file throws kit::FileError naming it.
void PickUnitName(UnitId id);

// The list of the ship-name file a type takes its names from.
int NameListOfType(int type);
// The ship-name file of a nation (naval) or side (space); "" outside the table.
std::string ShipNameFileName(int nation);
// The names of a list in the lines of a ship-name file (five per name line read).
std::vector<std::string> ShipNamesOfList(const std::vector<std::string>& lines, int list);

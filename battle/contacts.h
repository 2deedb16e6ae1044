#pragma once
// The contact scan after a move and at the end of the player's phase: what a unit sees, the
// coverage marks it writes, and the fire mode or attacks that follow.
//
// A unit sees the cells of its 7 x 7 sensor window that the range mask of its RadarRange selects
// (a range beyond the masks takes the widest one). A player unit's scan writes a coverage digit
// into the tens digit of every such cell's bottom terrain code (state/cell_chain.h), which the
// clearing scan at the end of the player's phase takes off again, leaving the codes as they were
// apart from a range mark the marking dropped. A computer unit's scan fires at once.
#include <cstdint>

#include "battle/sensors.h"
#include "state/checked_array.h"
#include "state/map_grid.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

// The scalars every contact scan sets at its start (TargetList, in battle/sensors.h, too):
// NewContactFound is 1 once the scan has made a hidden computer unit visible, ScanningUnit the
// unit of the running scan.
struct ContactScanScalars {
    std::uint8_t NewContactFound = 0;
    UnitId ScanningUnit = 0;
};
inline ContactScanScalars ContactScan;
inline auto& NewContactFound = ContactScan.NewContactFound;
inline auto& ScanningUnit = ContactScan.ScanningUnit;

// The coverage digits a player unit writes into the cells it sees.
inline constexpr std::uint8_t CoverageNone = 0;
inline constexpr std::uint8_t CoverageRadar = 1;
inline constexpr std::uint8_t CoverageSonar = 2;
inline constexpr std::uint8_t CoverageAntiAir = 3;
inline constexpr std::uint8_t CoverageAll = 4;

// The battle log's "New contact" line colour, red.
inline constexpr std::uint32_t NewContactColour = 0x0000FF;

// Mode 1 after a move, 0 for every player unit at the end of the player's phase (which only
// clears the coverage marks: no targets, no fire mode).
void UpdateContacts(UnitId id, std::uint8_t mode);

// Adds target for the scanning unit (ScanningUnit) under the fire rule, by its main id, once.
// computerActor is 1 when the scanning unit is a computer unit.
void AddTarget(UnitId target, std::uint8_t computerActor);

// Writes the coverage digit that unit adds to cell (x, y), or clears it; cellValue is the cell's
// MapCells word. The cell is repainted.
void MarkCoverage(int x, int y, MapCellCode cellValue, UnitId id);
void ClearCoverage(int x, int y, MapCellCode cellValue, UnitId id);
// The new coverage digit after a unit with or without sonar and anti-air sees a cell whose digit
// is previous.
std::uint8_t CoverageDigitAfter(std::uint8_t previous, bool sonar, bool antiAir, bool land);

// What follows a scan that found targets: the player's fire mode, or the computer's attacks.
void HandleContacts(UnitId id);
// Makes a hidden computer unit visible and logs "New contact: ..." in red.
void RevealNewContact(UnitId target);
// Orders TargetList for a computer attacker: objective targets first, then by falling type.
void SortTargetList();
// Copies the targets still on the map into PursuitList's free slots.
void AddTargetsToPursuitList();

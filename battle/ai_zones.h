#pragma once
// The computer opponent's set-up at a mission start and after a load: every sea zone is cut into
// sectors (bands six cells wide, 'H' rows and 'V' columns, and six diagonal 'K' lines in a zone
// without a port), each with three patrol rails measured on the map and graded; and the steps
// that give a group a free sector of its zone and each member a rail.
//
// The zone and sector records are in state/map_objects.h, the groups in state/ai_groups.h. A
// zone keeps at most 29 sectors: bands that would not fit lie in no sector. A zone that does not
// lie on the map gets no sectors and is reported once.
#include <cstdint>
#include <string>

#include "state/map_objects.h"

// Rail grades.
inline constexpr std::uint8_t RailShort = 1, RailMedium = 2, RailLong = 3;
inline constexpr int MaxZoneSectors = 29;
inline constexpr int RailsPerSector = 3;

// Builds the sector part of every sea zone (5 .. 4 + SeaZoneCount) from the map, and forgets
// which bad records were reported, so a new mission reports them again.
void SetUpAiZones();

// The 'H' and 'V' bands of zone z, all free; the rails' ends are left for GradeZoneRails.
void BuildZoneSectors(int z);
// Measures every band rail of z on the map (first and last sea cell) and grades it; a rail with
// no sea cell is zeroed and short. UsableRails := 3 minus the short rails.
void GradeZoneRails(int z);
// Appends the six diagonal sectors of a zone without a port, trimmed off the land at both ends.
void AddDiagonalSectors(int z);
struct DiagonalDelta {
    int dx = 0, dy = 0;
};
// One diagonal step of (ax, ay) toward (bx, by): +1 in a coordinate that is not above the other
// point's, else -1.
DiagonalDelta DiagonalStep(int ax, int ay, int bx, int by);

// Each member of group g gets a rail: member 1 rail 1, the second of two rail 3 when the group
// weighs 3 or more (cruisers and up weigh 2, smaller ships 1), else rail 2; every other member
// takes rails 1, 2, 3 in turn by its place.
void AssignGroupRails(std::uint8_t g);
// Gives group g a random free sector of its zone that has room for its members, releasing the
// one it held; when none is free, every member gets AiStateNoFreeSector and the group keeps its sector.
void AssignSectorToGroup(std::uint8_t g);
// Sends every member toward the far end of its rail in the group's sector (AiStateSailingToRailEnd unless
// AiStateNoFreeSector).
void SendGroupToSector(std::uint8_t g);
// Sends every member of a group toward the centre of its zone (AiStateSailingToZone), releasing the
// sector it held in the zone it leaves.
void SendGroupToZone(std::uint8_t group);
// Frees the sector group g holds, in its zone or in the zone it left, and forgets its number:
// a group that changes zone or loses its last member leaves its sector to the others.
void ReleaseGroupSector(std::uint8_t g);

// The zone with number z, or nullptr when z is not 1..26.
Zone* ZoneByNumber(int z);
// Sector s of zone z, or nullptr when the zone is missing or s is not one of its sectors.
ZoneSector* SectorOfZone(int z, int s);
// Rail r of sector s of zone z, or nullptr when any of them is missing.
SectorRail* RailOfSector(int z, int s, int r);
// The usable rails a group of members units needs: one for each, but three for a group of four,
// whose fourth member shares the first rail (no sector has more than three).
int RailsNeeded(int members);
// The count of sectors of z that are free and have room for members units.
int FreeFittingSectors(int z, int members);

// Reports a corrupt unit, group or zone record through the rule message, once per mission for
// the same text, so a bad record read every phase does not stop play again and again.
void ReportBadRecordOnce(const std::string& text);

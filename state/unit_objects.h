#pragma once
// Every unit on the map is one UnitObject in UnitObjects, addressed by its 16-bit UnitId.
// The record is also a file format (saved games): 64 bytes, 62 in the space program.
#include <cstdint>
#include <vector>

#include "state/checked_array.h"
#include "state/short_string.h"

using UnitId = std::uint16_t;

inline constexpr UnitId PlayerIdBase = 60000;
inline constexpr UnitId EnemyIdBase = 60200;
inline constexpr UnitId FirstUnitId = 60001;
inline constexpr UnitId LastUnitId = 60400;
inline constexpr int SideSlots = 100;  // units are created in slots 1..100 of a side
// The player's units are created in slots 1..89 only: the side tests of painting, fire and
// movement count slots 90..100 as the computer's.
inline constexpr int PlayerSlots = 89;
inline constexpr UnitId CompanionOffset = 100;  // a two-cell ship's second cell is id + 100

// The values of a computer unit's AiState: where its group's plan sends it. Player units keep 0.
inline constexpr std::uint8_t AiStateNoOrders = 0;          // aircraft, and groups still in a home zone
inline constexpr std::uint8_t AiStateSailingToRailEnd = 1;  // toward the far end of its rail
inline constexpr std::uint8_t AiStatePatrollingRail = 2;    // from end to end of its rail
inline constexpr std::uint8_t AiStateSailingToZone = 10;    // toward the centre of a new zone
inline constexpr std::uint8_t AiStateNeedsSector = 11;      // arrived in a zone, takes a sector next
inline constexpr std::uint8_t AiStateSailingToPort = 12;    // toward the port of its zone
inline constexpr std::uint8_t AiStateNoFreeSector = 20;     // no free sector in the zone: stays where it is

struct UnitObject {
    std::uint16_t RecordId = 0;
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint8_t Heading = 0;
    std::uint8_t PieceRow = 0;
    ShortString<15> Name;
    std::uint8_t AiState = AiStateNoOrders;
    std::uint8_t DestX = 0;
    std::uint8_t DestY = 0;
    std::uint8_t Visible = 0;
    std::uint8_t Reserved26 = 0;
    std::uint8_t Reserved27 = 0;
    std::uint8_t HomeX = 0;
    std::uint16_t HomeY = 0;  // a byte in the space layout
    std::uint8_t ZoneNumber = 0;
    std::uint8_t SectorNumber = 0;
    std::uint8_t RailNumber = 0;
    std::uint8_t GroupNumber = 0;
    std::uint8_t Speed = 0;
    std::uint8_t RadarRange = 0;
    std::uint8_t Armour = 0;
    std::uint8_t FirePoints = 0;
    std::uint8_t TypeId = 0;
    std::uint16_t Background = 0;
    std::uint16_t PictureRow = 0;
    std::uint8_t Reserved46 = 0;
    std::uint8_t Reserved47 = 0;
    std::uint8_t Highlight = 0;
    std::uint8_t Acted = 0;
    std::uint8_t AiCounter = 0;
    std::uint16_t Beneath = 0;
    std::uint8_t InUse = 0;
    std::uint8_t AttackMarks = 0;
    std::uint8_t ShoreFireMark = 0;
    std::uint8_t SpeedLevel = 0;
    std::uint8_t RadarLevel = 0;
    std::uint8_t ArmourLevel = 0;
    std::uint8_t FireLevel = 0;
    std::uint8_t FifthLevel = 0;
    std::uint8_t FifthValue = 0;
};

inline CheckedArray<UnitObject, FirstUnitId, LastUnitId> UnitObjects;

// Unit counters: the highest player slot in use, the player's aircraft, the computer's units.
inline std::uint8_t PlayerUnitCount = 0;
inline std::uint8_t PlayerAircraftCount = 0;
inline std::uint8_t EnemyUnitCount = 0;

// Player slots 1..89 and player companion ids 60101..60199; never a computer id.
bool IsPlayerUnit(long id);
// The side of an id: 1 the player (up to EnemyIdBase), 2 the computer.
int SideOfUnit(long id);
// The base id of a side (1 player, 2 computer).
UnitId SideIdBase(int side);
// The first slot of a side (1..89 for the player, 1..100 for the computer) whose object is not
// in use; 0 when the side is full.
int FreeSlot(int side);

// Saved-game record codecs, at the fixed offsets of each layout.
inline constexpr std::size_t UnitRecordSize = 64;
inline constexpr std::size_t SpaceUnitRecordSize = 62;
std::size_t UnitRecordSizeFor(bool space);
std::vector<std::uint8_t> EncodeUnitObject(const UnitObject& u, bool space);
UnitObject DecodeUnitObject(const std::uint8_t* data, std::size_t size, bool space);

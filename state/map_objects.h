#pragma once
// Zones and ports of the running map, read from its map object file. The sector part of a zone
// is filled by the computer opponent's set-up.
#include <cstdint>

#include "state/checked_array.h"

struct PortRecord {
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint8_t Owner = 0;
    std::uint8_t StartOwner = 0;
    std::uint8_t PortZone = 0;
    std::uint8_t PortClass = 0;
    std::uint8_t PlayerHeld = 0;
};

// A port's class and owner as PortList holds them.
inline constexpr std::uint8_t MajorPortClass = 1;
inline constexpr std::uint8_t OrdinaryPortClass = 2;
inline constexpr std::uint8_t PlayerOwner = 1;
inline constexpr std::uint8_t ComputerOwner = 2;

inline constexpr int MaxPorts = 25;
// Entry 0 is not a port: its first byte (X) holds the number of ports.
inline CheckedArray<PortRecord, 0, MaxPorts> PortList;
// The ports in PortList: its entry 0 holds the count in X, cut to MaxPorts for a damaged count.
inline int PortCount() { return PortList[0].X < MaxPorts ? PortList[0].X : MaxPorts; }
// True for the index of a port in PortList (1..PortCount); entry 0 is the count, not a port.
inline bool IsPortIndex(int p) { return p >= 1 && p <= PortCount(); }

struct SectorRail {
    std::uint8_t FixedCoordinate = 0;
    std::uint32_t StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    std::uint8_t Grade = 0;
};

struct ZoneSector {
    char SectorKind = 0;  // 'H', 'V' or 'K'
    CheckedArray<SectorRail, 1, 3> Rails;
    std::uint8_t OccupyingGroup = 0;
    std::uint8_t UsableRails = 0;
};

struct Zone {
    std::uint8_t Extent = 0;
    std::uint8_t OriginX = 0;
    std::uint8_t OriginY = 0;
    CheckedArray<std::uint8_t, 1, 5> ZoneLinks;
    std::uint8_t MajorPower = 0;
    CheckedArray<ZoneSector, 1, 29> Sectors;
    std::uint8_t SectorCount = 0;
    std::uint8_t ZonePort = 0;
};

inline constexpr int MaxZones = 26;
inline CheckedArray<Zone, 1, MaxZones> Zones;

inline std::uint8_t SeaZoneCount = 0;
// The map object reader's size bytes (the first line) and its count of named cells.
inline std::uint8_t MapFileCols = 0;
inline std::uint8_t MapFileRows = 0;
inline std::uint8_t NameCellCount = 0;

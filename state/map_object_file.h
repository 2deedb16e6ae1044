#pragma once
// The map object file of a mission map: its size, the islands and ports on the open sea, coast
// line marks, object-layer pieces and the headers of the zones the computer patrols.
#include <array>
#include <cstdint>
#include <string>

// The space program's terrain tile set, from the first line of its map object file.
inline std::uint8_t TerrainSet = 0;

// The game path of a map's object file ("/BAZE/ZEM/F520_OST.TXT"; "A<n>" in the space program).
std::string MapObjectFileName(std::uint16_t mapNumber);

// Reads the map object file into MapCells, layer 3 of MapLayers, PortList, the zone headers,
// SeaZoneCount, MapCols, MapRows and NameCellCount. Map number 0 does nothing (true). A file
// that is missing, empty (its first line gives no map size), larger than 1 MiB or broken, or a
// map above 100 x 100, is reported and gives false: what was read before the fault stays, and
// the caller stops its set-up. The naval message names the file and the line; the space one is
// the fixed "FATAL ERROR LOADING FILE". An object line of a code the map ignores whose cell lies
// outside 1..100 is skipped, with one message per reading.
bool IN80_INIC_OSTRVA_ZONA_LUKA(std::uint16_t mapNumber);

// Extent, origin and links of every zone to 0 and MajorPower to 1; sectors and ZonePort stay.
void ClearZoneHeaders();
// One zone header line: zone, extent, column, row, five links, power, port. Throws RangeError
// for a zone outside 1..26 or a home zone's power outside 1..4.
void StoreZoneHeader(const std::array<std::uint16_t, 11>& n);
// Collects code-60 end points; each pair marks a column or row segment with line marks.
void AddLinePoint(int x, int y);
// Drops a point left waiting; each reading starts with an empty collector.
void ResetLinePoints();

// Clears MapCells, OverlayMap and layers 3 and 4 over the whole grid, so that a map larger than
// the one before finds no old cells, then resets the scroll origin as ClearMapLayers does.
void ClearWholeMapLayers();

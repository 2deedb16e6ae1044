#pragma once
// Decoding of map cell codes. No rule takes a code's digits apart itself: each reader calls a
// decoder, which fills one global result record that the caller reads at once.
#include <cstdint>

#include "state/checked_array.h"
#include "state/map_grid.h"
#include "state/unit_objects.h"

// Code ranges. Codes up to LastTerrainCode are terrain, read by digits; unit ids 60001..60400
// mark a unit standing on the cell; the codes between and above name no cell content.
inline constexpr MapCellCode LastTerrainCode = 59900;
inline bool IsTerrainCode(long code) { return code >= 0 && code <= LastTerrainCode; }
inline bool IsUnitCode(long code) { return code >= FirstUnitId && code <= LastUnitId; }

// Terrain classes come in families of 37: family 0 sea and texture tiles, 1..9 objects (37..40
// the ports, 44..76 last-seen markers), 10..14 land sets, 15 and 16 numbered land tiles.
inline constexpr int ClassesPerFamily = 37;
inline constexpr int FirstObjectClass = 37;
inline constexpr int LastSymbolClass = 43;  // the objects drawn as one symbol each
inline constexpr int FirstMarkerClass = 44;
inline constexpr int LastMarkerClass = 76;
inline constexpr int FirstLandFamily = 10;
inline constexpr int LastLandSetFamily = 14;
inline constexpr int LastLandFamily = 16;
// The numbered land tiles of families 15 and 16: class 555 is land tile 5, and so on.
inline constexpr int NumberedLandClassBase = 555;
inline constexpr int FirstNumberedLandTile = 5;
// Ports by object class: 37 own major port, 38 enemy major port, 39 own port, 40 enemy port.
inline bool IsOwnPortClass(int c) { return c == 37 || c == 39; }
inline bool IsEnemyPortClass(int c) { return c == 38 || c == 40; }
// The reach display adds this to a marked cell's code, so the tens digit reads 5..9.
inline constexpr int RangeMarkStep = 50;
// A ones digit above this is no valid count of corner pieces.
inline constexpr int MaxCornerDigit = 4;

// The digits of a terrain code, the one place they are taken apart.
struct CellCodeDigits {
    int Class = 0;     // code div 100
    int Tens = 0;      // coverage and range mark together
    int Ones = 0;      // the corner pieces in the cell
    int Family = 0;    // class div 37
    int Coverage = 0;  // tens mod 5: 0 none, 1 radar, 2 radar and sonar, 3 radar and anti-air, 4 all
    int Range = 0;     // tens div 5: 1 inside a shown movement range
};
CellCodeDigits SplitCellCode(MapCellCode code);

struct DecodedCellRecord {
    std::uint32_t TileClass = 0;
    std::uint8_t CoverageMark = 0;
    std::uint8_t LandSet = 0;
    std::uint8_t BaseTile = 0;
    std::uint8_t ObjectClass = 0;
    std::uint8_t PortKind = 0;
    std::uint8_t RangeMark = 0;
    std::uint8_t CornerDigit = 0;
    std::uint32_t Family = 0;
    std::uint8_t IsLand = 0;
    std::uint8_t DarkLand = 0;  // space program only
    std::uint8_t GreyLand = 0;  // space program only
};

struct OverlayPiece {
    std::uint8_t Code = 0;
    std::uint8_t PieceRow = 0;
    std::uint8_t Corner = 0;
    std::uint8_t EnemyPiece = 0;
    std::uint8_t Hidden = 0;
};

struct DecodedOverlayRecord {
    CheckedArray<OverlayPiece, 1, 2> Entries;
};

inline DecodedCellRecord DecodedCell;
inline DecodedOverlayRecord DecodedOverlay;

// Decodes MapCells[x][y] into DecodedCell; a cell with units on it is decoded from the
// terrain code at the bottom of its chain (state/cell_chain.h). The
// space program's land rules apply when SpaceMode is set. Bad coordinates, unit ids or object
// classes throw RangeError.
void DecodeTerrainCell(int x, int y);
// Decodes OverlayMap[x][y] into DecodedOverlay.
void DecodeOverlayCell(int x, int y);

// The decoding of a bare code, for the two decoders and for codes that are not on the map.
DecodedCellRecord DecodeTerrainCode(std::uint16_t code, bool space);

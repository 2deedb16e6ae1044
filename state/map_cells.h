#pragma once
// Decoding of map cell codes. No rule takes a code's digits apart itself: each reader calls a
// decoder, which fills one global result record that the caller reads at once.
#include <cstdint>

#include "state/checked_array.h"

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

// Decodes MapCells[x][y] into DecodedCell; a unit's cell is decoded from its Background. The
// space program's land rules apply when SpaceMode is set. Bad coordinates, unit ids or object
// classes throw RangeError.
void DecodeTerrainCell(int x, int y);
// Decodes OverlayMap[x][y] into DecodedOverlay.
void DecodeOverlayCell(int x, int y);

// The decoding of a bare code, for the two decoders and for codes that are not on the map.
DecodedCellRecord DecodeTerrainCode(std::uint16_t code, bool space);

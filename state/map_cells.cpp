#include "state/map_cells.h"

#include <string>

#include "state/cell_chain.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/unit_objects.h"

namespace {

void RequireCell(int x, int y) {
    if (x < 1 || x > MapSide || y < 1 || y > MapSide)
        throw RangeError("Range check error: cell (" + std::to_string(x) + ", " + std::to_string(y) +
                         ") outside the map grid");
}

std::uint8_t ByteOrThrow(std::uint32_t v, const char* field) {
    if (v > 255) throw RangeError(std::string("Range check error: ") + field + " " + std::to_string(v));
    return static_cast<std::uint8_t>(v);
}

void NavalFamilies(DecodedCellRecord& d) {
    const std::uint32_t c = d.TileClass, f = d.Family;
    if (f == 0)
        d.BaseTile = ByteOrThrow(c, "base tile");
    else if (f < FirstLandFamily)
        d.ObjectClass = ByteOrThrow(c, "object class");
    else if (f <= LastLandSetFamily) {
        d.BaseTile = ByteOrThrow(c - ClassesPerFamily * f, "base tile");
        d.LandSet = ByteOrThrow(f + 1, "land set");
    } else if (f <= LastLandFamily) {
        d.BaseTile = 0;
        d.LandSet = ByteOrThrow(c - ClassesPerFamily * f, "land set");
    }
    d.IsLand = (f >= FirstLandFamily && f <= LastLandFamily) ? 1 : 0;
}

void SpaceFamilies(DecodedCellRecord& d) {
    const std::uint32_t c = d.TileClass, f = d.Family;
    if (f == 0)
        d.BaseTile = ByteOrThrow(c, "base tile");
    else if (f <= 7)
        d.ObjectClass = ByteOrThrow(c, "object class");
    else if (f <= 9)
        d.LandSet = ByteOrThrow(c - 111, "land set");
    else if (f <= 14) {
        if (c <= 374) {
            d.LandSet = static_cast<std::uint8_t>(c - 370);
            d.IsLand = 1;
        } else if (c <= 509) {
            d.LandSet = static_cast<std::uint8_t>(c - 325);
        }
    } else if (f <= 16) {
        d.LandSet = ByteOrThrow(c - 550, "land set");
    }
    if (d.LandSet > 0) d.IsLand = 1;
    const int s = d.LandSet;
    d.DarkLand = (s == 9 || (s >= 30 && s <= 55)) ? 1 : 0;
    d.GreyLand = (d.IsLand == 1 && (s <= 8 || (s >= 10 && s <= 29) || (s >= 56 && s <= 59))) ? 1 : 0;
}

}  // namespace

CellCodeDigits SplitCellCode(MapCellCode code) {
    CellCodeDigits d;
    d.Class = code / 100;
    d.Tens = (code % 100) / 10;
    d.Ones = code % 10;
    d.Family = d.Class / ClassesPerFamily;
    d.Coverage = d.Tens % 5;
    d.Range = d.Tens / 5;
    return d;
}

DecodedCellRecord DecodeTerrainCode(std::uint16_t code, bool space) {
    DecodedCellRecord d;
    if (code == 0) return d;
    const CellCodeDigits digits = SplitCellCode(code);
    d.TileClass = static_cast<std::uint32_t>(digits.Class);
    d.CoverageMark = static_cast<std::uint8_t>(digits.Coverage);
    d.RangeMark = static_cast<std::uint8_t>(digits.Range);
    d.CornerDigit = static_cast<std::uint8_t>(digits.Ones);
    d.Family = static_cast<std::uint32_t>(digits.Family);
    if (space)
        SpaceFamilies(d);
    else
        NavalFamilies(d);
    if (d.ObjectClass >= 37 && d.ObjectClass <= 40) d.PortKind = static_cast<std::uint8_t>(d.ObjectClass - 36);
    return d;
}

void DecodeTerrainCell(int x, int y) {
    RequireCell(x, y);
    const MapCellCode code = BottomTerrainCode(x, y);
    DecodedCell = DecodedCellRecord{};
    DecodedCell = DecodeTerrainCode(code, SpaceMode != 0);
}

void DecodeOverlayCell(int x, int y) {
    DecodedOverlay = DecodedOverlayRecord{};
    RequireCell(x, y);
    const unsigned v = OverlayMap[x][y];
    const unsigned first = v / 100, second = v - 100 * (v / 100);
    if (first > 99) throw RangeError("Range check error: overlay code " + std::to_string(first));
    DecodedOverlay.Entries[1].Code = static_cast<std::uint8_t>(first);
    DecodedOverlay.Entries[2].Code = static_cast<std::uint8_t>(second);
    if (first == 0 && second == 0) return;
    for (int e = 1; e <= 2; ++e) {
        OverlayPiece& p = DecodedOverlay.Entries[e];
        unsigned tens = p.Code / 10u;
        const unsigned units = p.Code - 10u * tens;
        if (units == 9) throw RangeError("Range check error: overlay corner digit 9");
        p.Corner = static_cast<std::uint8_t>(units);
        p.Hidden = 1;
        if (units >= 5) {
            p.Hidden = 0;
            p.Corner = static_cast<std::uint8_t>(units - 4);
        }
        p.EnemyPiece = 0;
        if (tens >= 5) {
            p.EnemyPiece = 1;
            tens -= 5;
        }
        p.PieceRow = static_cast<std::uint8_t>(tens);
    }
}

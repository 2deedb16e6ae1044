#pragma once
// The field list of a unit object as saved games store it, for every codec of state/field_codec.h:
// each field with its name, its offset in the naval layout (64 bytes) or the space layout (62
// bytes: HomeY a byte at 29 and every later field two bytes lower) and what it may hold. The
// gap bytes (29, 41 and 63 in the naval layout) are not fields and stay 0.
//
// A two-cell ship's companion record is the same list with only the fields of the second cell:
// RecordId, X, Y, Heading, Visible, TypeId, Background, PictureRow and Beneath; its other bytes
// are 0.
#include <cstddef>
#include <exception>
#include <string>

#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

// The highest corner-piece row: the row and the computer's 5 make the tens digit of a piece code.
inline constexpr long MaxPieceRow = 4;
inline constexpr long MaxHeading = 7;

// What a unit's Background may hold: the id of a unit beneath it, or a terrain code that the
// map decoder reads by its own rules, with no range mark (a saved game keeps no shown reach) and
// no more corner pieces than a cell holds. "" when it is sound.
inline std::string UnitBackgroundProblem(long code) {
    if (IsUnitCode(code)) return "";
    if (!IsTerrainCode(code)) return "is neither terrain nor a unit";
    try {
        DecodeTerrainCode(static_cast<std::uint16_t>(code), SpaceMode != 0);
    } catch (const std::exception& e) {
        return std::string("is refused by the map decoder: ") + e.what();
    }
    const CellCodeDigits d = SplitCellCode(static_cast<MapCellCode>(code));
    if (d.Range != 0) return "carries a range mark";
    if (d.Ones > MaxCornerDigit) return "counts more corner pieces than a cell holds";
    return "";
}

template <typename Codec, typename Unit>
void WalkUnitObject(Codec& c, Unit& u, bool space, bool companion = false) {
    const bool all = !companion;
    c.u16(0, "RecordId", u.RecordId, {FirstUnitId, LastUnitId});
    c.u8(2, "X", u.X, {0, MapSide});
    c.u8(3, "Y", u.Y, {0, MapSide});
    c.u8(4, "Heading", u.Heading, {0, MaxHeading});
    if (all) c.u8(5, "PieceRow", u.PieceRow, {0, MaxPieceRow});
    if (all) c.str(6, "Name", u.Name);
    if (all) c.u8(22, "AiState", u.AiState);
    if (all) c.u8(23, "DestX", u.DestX);
    if (all) c.u8(24, "DestY", u.DestY);
    c.u8(25, "Visible", u.Visible);
    if (all) c.u8(26, "Reserved26", u.Reserved26);
    if (all) c.u8(27, "Reserved27", u.Reserved27);
    if (all) c.u8(28, "HomeX", u.HomeX);
    std::size_t d = 0;  // how much lower the tail lies
    if (space) {
        if (all) c.u16as8(29, "HomeY", u.HomeY);
        d = 2;
    } else if (all) {
        c.u16(30, "HomeY", u.HomeY);
    }
    if (all) c.u8(32 - d, "ZoneNumber", u.ZoneNumber);
    if (all) c.u8(33 - d, "SectorNumber", u.SectorNumber);
    if (all) c.u8(34 - d, "RailNumber", u.RailNumber);
    if (all) c.u8(35 - d, "GroupNumber", u.GroupNumber);
    if (all) c.u8(36 - d, "Speed", u.Speed);
    if (all) c.u8(37 - d, "RadarRange", u.RadarRange);
    if (all) c.u8(38 - d, "Armour", u.Armour);
    if (all) c.u8(39 - d, "FirePoints", u.FirePoints);
    c.u8(40 - d, "TypeId", u.TypeId, {0, MaxUnitTypeId});
    c.u16(42 - d, "Background", u.Background, UnitBackgroundProblem);
    c.u16(44 - d, "PictureRow", u.PictureRow);
    if (all) c.u8(46 - d, "Reserved46", u.Reserved46);
    if (all) c.u8(47 - d, "Reserved47", u.Reserved47);
    if (all) c.u8(48 - d, "Highlight", u.Highlight);
    if (all) c.u8(49 - d, "Acted", u.Acted);
    if (all) c.u8(50 - d, "AiCounter", u.AiCounter);
    c.u16(52 - d, "Beneath", u.Beneath);
    if (all) c.u8(54 - d, "InUse", u.InUse);
    if (all) c.u8(55 - d, "AttackMarks", u.AttackMarks);
    if (all) c.u8(56 - d, "ShoreFireMark", u.ShoreFireMark);
    if (all) c.u8(57 - d, "SpeedLevel", u.SpeedLevel);
    if (all) c.u8(58 - d, "RadarLevel", u.RadarLevel);
    if (all) c.u8(59 - d, "ArmourLevel", u.ArmourLevel);
    if (all) c.u8(60 - d, "FireLevel", u.FireLevel);
    if (all) c.u8(61 - d, "FifthLevel", u.FifthLevel);
    if (all) c.u8(62 - d, "FifthValue", u.FifthValue);
}

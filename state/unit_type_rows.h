#pragma once
// The fields both programs' unit tables give each named type, copied the same way.
#include <cstdint>

#include "state/unit_types.h"

template <class Row>
void FillNamedTypeFields(UnitType& t, const Row& r) {
    t.TypeName = r.name;
    t.TypeCode = r.code;
    t.TypeSpeed = static_cast<std::uint8_t>(r.speed);
    t.TypeRadarRange = static_cast<std::uint8_t>(r.radar);
    t.TypeArmour = static_cast<std::uint8_t>(r.armour);
    t.TypeFire = static_cast<std::uint8_t>(r.fire);
    t.Price = static_cast<std::uint16_t>(r.price);
    t.PieceRow = static_cast<std::uint8_t>(r.pieceRow);
    t.PictureRow = static_cast<std::uint8_t>(r.pictureRow);
    t.MapSpriteRow = static_cast<std::uint8_t>(r.mapSpriteRow);
    t.SizeFactor = r.size;
}

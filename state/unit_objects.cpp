#include "state/unit_objects.h"

#include <stdexcept>

#include "state/field_codec.h"

bool IsPlayerUnit(long id) {
    return (id > PlayerIdBase && id < PlayerIdBase + 90) || (id > PlayerIdBase + 100 && id < PlayerIdBase + 200);
}

int SideOfUnit(long id) { return id <= EnemyIdBase ? 1 : 2; }

UnitId SideIdBase(int side) { return side == 1 ? PlayerIdBase : EnemyIdBase; }

int FreeSlot(int side) {
    const UnitId base = SideIdBase(side);
    const int last = side == 1 ? PlayerSlots : SideSlots;
    for (int k = 1; k <= last; ++k)
        if (UnitObjects[base + k].InUse == 0) return k;
    return 0;
}

std::size_t UnitRecordSizeFor(bool space) { return space ? SpaceUnitRecordSize : UnitRecordSize; }

namespace {

// The space layout holds HomeY as a byte at 29 and every later field two bytes lower.
template <typename Codec, typename Unit>
void Walk(Codec& c, Unit& u, bool space) {
    c.u16(0, u.RecordId);
    c.u8(2, u.X);
    c.u8(3, u.Y);
    c.u8(4, u.Heading);
    c.u8(5, u.PieceRow);
    c.str(6, u.Name);
    c.u8(22, u.AiState);
    c.u8(23, u.DestX);
    c.u8(24, u.DestY);
    c.u8(25, u.Visible);
    c.u8(26, u.Reserved26);
    c.u8(27, u.Reserved27);
    c.u8(28, u.HomeX);
    std::size_t d = 0;  // how much lower the tail lies
    if (space) {
        c.u16as8(29, u.HomeY);
        d = 2;
    } else {
        c.u16(30, u.HomeY);
    }
    c.u8(32 - d, u.ZoneNumber);
    c.u8(33 - d, u.SectorNumber);
    c.u8(34 - d, u.RailNumber);
    c.u8(35 - d, u.GroupNumber);
    c.u8(36 - d, u.Speed);
    c.u8(37 - d, u.RadarRange);
    c.u8(38 - d, u.Armour);
    c.u8(39 - d, u.FirePoints);
    c.u8(40 - d, u.TypeId);
    c.u16(42 - d, u.Background);
    c.u16(44 - d, u.PictureRow);
    c.u8(46 - d, u.Reserved46);
    c.u8(47 - d, u.Reserved47);
    c.u8(48 - d, u.Highlight);
    c.u8(49 - d, u.Acted);
    c.u8(50 - d, u.AiCounter);
    c.u16(52 - d, u.Beneath);
    c.u8(54 - d, u.InUse);
    c.u8(55 - d, u.AttackMarks);
    c.u8(56 - d, u.ShoreFireMark);
    c.u8(57 - d, u.SpeedLevel);
    c.u8(58 - d, u.RadarLevel);
    c.u8(59 - d, u.ArmourLevel);
    c.u8(60 - d, u.FireLevel);
    c.u8(61 - d, u.FifthLevel);
    c.u8(62 - d, u.FifthValue);
}

}  // namespace

std::vector<std::uint8_t> EncodeUnitObject(const UnitObject& u, bool space) {
    FieldEncoder e{FieldWriter(UnitRecordSizeFor(space))};
    Walk(e, u, space);
    return e.w.Take();
}

UnitObject DecodeUnitObject(const std::uint8_t* data, std::size_t size, bool space) {
    if (size < UnitRecordSizeFor(space)) throw std::out_of_range("unit record too short");
    UnitObject u;
    FieldDecoder d{FieldReader(data, size)};
    Walk(d, u, space);
    return u;
}

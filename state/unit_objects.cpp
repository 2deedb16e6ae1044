#include "state/unit_objects.h"

#include <stdexcept>

#include "state/field_codec.h"
#include "state/unit_object_fields.h"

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

std::vector<std::uint8_t> EncodeUnitObject(const UnitObject& u, bool space) {
    FieldEncoder e{FieldWriter(UnitRecordSizeFor(space))};
    WalkUnitObject(e, u, space);
    return e.w.Take();
}

UnitObject DecodeUnitObject(const std::uint8_t* data, std::size_t size, bool space) {
    if (size < UnitRecordSizeFor(space)) throw std::out_of_range("unit record too short");
    UnitObject u;
    FieldDecoder d{FieldReader(data, size)};
    WalkUnitObject(d, u, space);
    return u;
}

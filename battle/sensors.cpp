#include "battle/sensors.h"

#include <algorithm>

#include "state/map_grid.h"
#include "state/range_masks.h"
#include "state/ship_geometry.h"

namespace {

// The two classes that fire at aircraft without being anti-air types.
constexpr UnitTypeId AntiAirCarrier = 72;
constexpr UnitTypeId AntiAirAircraft = 82;

}  // namespace

bool FireRuleAllows(UnitTypeId attackerType, UnitTypeId targetType) {
    if (IsSubmarineType(targetType) && !IsSonarType(attackerType)) return false;
    if (IsAircraftType(targetType) && !IsAntiAirType(attackerType) && attackerType != AntiAirCarrier &&
        attackerType != AntiAirAircraft)
        return false;
    if (IsPortInstallationType(targetType) && IsSubmarineType(attackerType)) return false;
    return true;
}

int SensorRadius(std::uint8_t radarRange) {
    return std::min<int>(radarRange, static_cast<int>(decltype(RangeMasks)::High));
}

bool InSensorWindow(int r, int cx, int cy, int x, int y) {
    const int dx = x - cx, dy = y - cy;
    if (dx < -SensorReach || dx > SensorReach || dy < -SensorReach || dy > SensorReach) return false;
    return IsOnMap(x, y) && RangeMaskFor(r)[dx][dy] == 1;
}

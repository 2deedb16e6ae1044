#include "battle/move_pauses.h"

#include "state/game_state.h"
#include "state/ship_geometry.h"

int DelayByUnitType(UnitTypeId type) {
    if (type >= 1 && type <= 16) return 119;
    if ((type >= 20 && type <= 30) || (type >= 40 && type <= 49)) return 98;
    if (IsTwoCellType(type)) return 91;
    if (IsAircraftType(type)) return 75;
    if (IsAuxiliaryType(type) || IsPortInstallationType(type)) return 119;
    return 91;
}

void DelayByMoveKind(std::uint8_t kind, UnitTypeId type) {
    switch (kind) {
        case MoveKindAnimationFrame:
        case MoveKindBetweenSteps: BusyWaitMs(DelayByUnitType(type)); break;
        case MoveKindTurnStep: BusyWaitMs(95); break;
        case MoveKindAfterPlayerMove: BusyWaitMs(240); break;
        case MoveKindUnused:
        case MoveKindAimStep: BusyWaitMs(75); break;
        default: break;  // no such pause
    }
}

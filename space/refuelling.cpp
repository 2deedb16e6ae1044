#include "space/refuelling.h"

#include "battle/combat.h"
#include "battle/messages.h"
#include "battle/movement_rules.h"
#include "battle/reach.h"
#include "battle/turn_cycle.h"
#include "battle/view/battle_log.h"
#include "battle/view/turn_screen.h"
#include "battle/view/unit_panel.h"
#include "battle/view/view_calls.h"
#include "state/game_state.h"
#include "state/ship_geometry.h"
#include "state/unit_types.h"

namespace {

// Stations and auxiliaries take energy only once it is down to this.
constexpr int LowEnergyOfSources = 30;
// Any other unit takes energy once it is this far below full.
constexpr int RefuelShortfall = 5;
constexpr std::uint8_t OwnStationSource = 1;

UnitId PlayerSlotId(int slot) { return static_cast<UnitId>(PlayerIdBase + slot); }

bool NeedsEnergy(const UnitObject& u) {
    const int full = UnitTypes[u.TypeId].FifthBase + u.FifthLevel;
    if (IsWarstarType(u.TypeId) || IsAuxiliaryType(u.TypeId)) return u.FifthValue <= LowEnergyOfSources;
    return u.FifthValue + RefuelShortfall <= full;
}

}  // namespace

std::string RefuelSourceName(std::uint8_t source) {
    if (source == OwnStationSource) return "station";
    return UnitTypes[source].TypeName.Str();
}

void RefuelPlayerUnits() {
    for (int slot = 1; slot <= PlayerUnitCount + PlayerAircraftCount; ++slot) {
        const UnitId id = PlayerSlotId(slot);
        UnitObject& u = UnitObjects[id];
        if (!u.InUse || IsAircraftType(u.TypeId) || IsPortInstallationType(u.TypeId)) continue;
        const SpaceRepairSource source = SpaceFindRepairSource(id);
        if (source.Points == 0 || !NeedsEnergy(u)) continue;
        u.FifthValue = static_cast<std::uint8_t>(UnitTypes[u.TypeId].FifthBase + u.FifthLevel);
        InsertBattleLogLine(0,
                            UnitTypes[u.TypeId].TypeCode.Str() + " " + TrimmedName(u) + " refueled by " +
                                RefuelSourceName(source.Source),
                            LogBlack);
    }
}

void StartPlayerTurnWithRefuel() {
    if (!GameScreenActive() || MissionOver) return;
    const bool installations = BeginPlayerTurn();
    RefuelPlayerUnits();
    InstallationsAct(false);
    DestinationMode = 1;
    DrawSideStrip();
    // The first unit still to act takes the orders (installations have acted by now).
    SelectedUnit = 0;
    for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
        const UnitObject& u = UnitObjects[PlayerSlotId(slot)];
        if (u.InUse && !u.Acted) {
            SelectedUnit = PlayerSlotId(slot);
            break;
        }
    }
    if (SelectedUnit != 0) {
        CentreViewOnUnit(SelectedUnit);
        UpdateRepairButton(SelectedUnit);
        UnitObjects[SelectedUnit].Highlight = 1;
        PaintUnitCell(SelectedUnit);
        RevealRadarRange(SelectedUnit, 1);
        DrawUnitInfoPanel(SelectedUnit, 1);
    }
    // The space program has no message panel: the report goes to the message form.
    if (!installations) ShowGameMessage(MsgTurnReport);
}

#pragma once
// Every global of battle/'s rules, named once and grouped by what resets it, as
// state/game_globals.h names those of state/. A new global of a rule file is added here too
// (tests/layers/ checks that each is named). A group of scalars that one routine resets is a
// struct whose members keep their own names as references; the rest are records in the
// headers of the rules that use them.
#include <tuple>

#include "battle/contacts.h"
#include "battle/movement_rules.h"
#include "battle/sensors.h"
#include "battle/turn_state.h"
#include "battle/victory.h"

inline auto BattleGlobals() {
    return std::tie(
        // Set at the start of every contact scan (UpdateContacts): ContactScan holds
        // NewContactFound and ScanningUnit; TargetList is emptied.
        ContactScan, TargetList,
        // Filled anew by every reach count and path search of a move: ReachWindow, MovePath.
        ReachWindow, MovePath,
        // Emptied at the start of every computer phase (RunEnemyTurn): PursuitList.
        PursuitList,
        // The turn cycle's flags (BlinkEnabled, EnemyPhaseActive, OrderRunning): set by the game
        // screen's start of a new mission and by the turn cycle; OrderRunningScope puts
        // OrderRunning back when an order ends.
        TurnFlags,
        // Set by EndMission and cleared once its screens have run: MissionEndPending.
        MissionEndPending);
}

#pragma once
// The score rules written out again for whole-flow tests, so a flow checks the game's ranks and
// maximum scores against an independent reckoning instead of the game's own routines.
#include "state/game_state.h"
#include "state/map_objects.h"

namespace score_rules {

// Half to the even neighbour, on whole numbers: n / d.
inline long HalfEven(long n, long d) {
    const long q = n / d, r = n % d;
    if (2 * r > d || (2 * r == d && q % 2 == 1)) return q + 1;
    return q;
}

// The mission's maximum score: 550, 8 for every ordinary port the computer held at the start,
// and 7 % of the points the computer's forces cost.
inline long MaximumScoreOfMission() {
    long ports = 0;
    for (int p = 1; p <= PortCount(); ++p)
        if (PortList[p].StartOwner == 2 && PortList[p].PortClass == 2) ++ports;
    return 550 + 8 * ports + HalfEven(long(EnemySpentPoints) * 7, 100);
}

}  // namespace score_rules

#include "battle/view/reach.h"

// Not built yet: the reach display of the game screen marks and clears the cells here.
void RevealRadarRange(UnitId /*id*/, std::uint8_t /*mode*/) {}

#pragma once
// The map invariants for tests: EXPECT_EQ(MapInvariantViolation(), "") after each step. The
// checker itself lives in state/ so the soak player runs the same one.
#include "state/map_invariants.h"

#pragma once
// What the space cell painter needs beyond the shared sprite lists (its shore pieces,
// LandShoreImages, are cut with the other lists in state/sprite_sheets.h).
#include <cstdint>

#include "state/sprite_sheets.h"

// The marker symbol of a space ship type's last-seen marker; 0 for types without one.
std::uint8_t WreckSymbol(int type);

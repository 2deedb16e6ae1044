#pragma once
// Which large picture of LargeUnitImages shows a unit type, for the unit panel of the game screen
// and the rows of the buy screen.
#include <cstdint>

// The index into LargeUnitImages for a type; 0 for a type without a picture of its own.
std::uint8_t UnitTypePictureIndex(int type);

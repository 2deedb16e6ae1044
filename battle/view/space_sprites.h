#pragma once
// What the space cell painter needs beyond the shared sprite lists.
#include <cstdint>

#include "platform/image_list.h"

// The shore pieces laid over space land tiles with coverage (MR_SARA, 3 pictures, masked).
inline kit::ImageList LandShoreImages;

// The marker symbol of a space ship type's last-seen marker; 0 for types without one.
std::uint8_t WreckSymbol(int type);

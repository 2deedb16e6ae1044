#pragma once
// Map symbols, flags, class markers, explosions and the small panel icons.
#include "tools/content_gen/image.h"

namespace gen {

Image Symbol(int index, int ts);                 // MR_SIM cell 0..29
Image Flag(int nation, int w, int h);            // nation 1..8
Image Marker(const char* code, int variant);     // 14 x 10; 0 player, 1 acted, 2 computer
Image Explosion(int frame, int frames, int ts);  // MR_BUM cell
Image DamageIcon(int index);                     // 17 x 17
Image TechIcon(int index);                       // 13 x 15

}  // namespace gen

#pragma once
// The run-time random generator: seed := seed x 134775813 + 1 (mod 2^32); a number below n is
// n x seed div 2^32 after the step. Reseeded from the clock right before each use.
#include <cstdint>

inline std::uint32_t RandSeed = 0;

// Advances the seed and returns a number in 0..n-1 (0 when n is 0 or less).
std::int32_t Random(std::int32_t n);
// Advances the seed and returns a number in [0, 1).
double RandomFloat();
// Reseeds from the kit's clock (the time of day in milliseconds).
void Randomize();

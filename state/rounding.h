#pragma once
// Rounding of exact fractions as the game's figures round: to the nearest integer, an exact half
// to the even neighbour.
#include <cstdint>

// num / den rounded to the nearest integer, an exact half to the even neighbour (den > 0).
inline std::int64_t RoundHalfEven(std::int64_t num, std::int64_t den) {
    const bool negative = num < 0;
    const std::int64_t n = negative ? -num : num;
    std::int64_t q = n / den;
    const std::int64_t twice = 2 * (n % den);
    if (twice > den || (twice == den && q % 2 == 1)) ++q;
    return negative ? -q : q;
}

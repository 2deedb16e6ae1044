#include "state/random.h"

#include "platform/clock.h"

namespace {
void Step() { RandSeed = RandSeed * 134775813u + 1u; }
}  // namespace

std::int32_t Random(std::int32_t n) {
    Step();
    if (n <= 0) return 0;
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) * RandSeed) >> 32);
}

double RandomFloat() {
    Step();
    return static_cast<double>(RandSeed) / 4294967296.0;
}

void Randomize() { RandSeed = kit::Clock::TimeOfDayMs(); }

#include "state/ship_geometry.h"

namespace {

constexpr HeadingStep Steps[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

}  // namespace

HeadingStep HeadingVector(int heading) { return Steps[((heading % 8) + 8) % 8]; }

void CompanionCell(int x, int y, int heading, int& cx, int& cy) {
    const HeadingStep s = HeadingVector(heading);
    cx = x - s.dx;
    cy = y - s.dy;
}

bool HeadingNeighbours(int x, int y, std::uint8_t heading, std::array<HeadingNeighbour, 2>& out) {
    // Each corner cell shares a column with one of the ship's cells and a row with the other.
    switch (heading) {
        case 1: out = {{{x - 1, y, 2}, {x, y - 1, 4}}}; return true;
        case 3: out = {{{x, y - 1, 3}, {x + 1, y, 1}}}; return true;
        case 5: out = {{{x, y + 1, 2}, {x + 1, y, 4}}}; return true;
        case 7: out = {{{x - 1, y, 3}, {x, y + 1, 1}}}; return true;
        default: return false;
    }
}

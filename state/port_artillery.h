#pragma once
// Port artillery and installations made at mission start on the land around the computer's
// ports (stations in space), and the space program's own random generator for them.
#include <cstdint>
#include <utility>
#include <vector>

#include "state/unit_objects.h"
#include "state/unit_types.h"

struct MapCell {
    int x = 0;
    int y = 0;
    friend bool operator==(const MapCell&, const MapCell&) = default;
};

// A multiply-with-carry generator of four 32-bit lags and a carry, seeded by xorshift.
class MotherGenerator {
public:
    explicit MotherGenerator(std::uint32_t seed = 0) { Seed(seed); }
    // Seed 0 becomes 4294967295; five xorshift results fill x1..x4 and the carry; 19 steps are
    // dropped.
    void Seed(std::uint32_t seed);
    // One step: a number in [0, 1).
    double Next();
    // A whole number in lo..hi-1.
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() * (hi - lo)); }
    std::uint32_t Newest() const { return x1_; }

private:
    std::uint32_t x1_ = 0, x2_ = 0, x3_ = 0, x4_ = 0, c_ = 0;
};

// Naval: (count code, grade) for every computer port. Space: the same around every computer
// station, then the installations of the running mission's station and field pairs.
void PlacePortArtillery(std::uint16_t countCode, std::uint8_t grade);
// The free land cells within the radius, each ring adding its whole square again (near cells
// weigh more); radius 0 looks at the cell alone. The space program skips dark land.
std::vector<MapCell> PortCandidateCells(int px, int py, int radius);
// A random entry of the candidates, or (0, 0).
MapCell FindFreeCellNearPort(int px, int py, int radius);
// One installation object in a cell: type values without technology, no name.
void PlaceInstallation(UnitId id, UnitTypeId type, MapCell cell);
// Space installation class 1..5 -> type 100, 103, 104, 105, 106.
UnitTypeId SpaceInstallationType(int installationClass);

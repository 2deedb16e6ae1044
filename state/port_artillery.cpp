#include "state/port_artillery.h"

#include <string>

#include "platform/clock.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/random.h"
#include "state/rule_messages.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"

namespace {

std::uint32_t TickCount() { return static_cast<std::uint32_t>(kit::Clock::NowMs()); }

// Installations fill the computer slots after the existing units; a side has 100 slots, so
// further ones are refused once with a message rather than written over companion ids.
class SlotCursor {
public:
    SlotCursor() : first_(EnemyUnitCount) {}
    // The id of the next installation, 0 when the side is full.
    UnitId Next() {
        if (first_ + placed_ + 1 > SideSlots) {
            if (!reported_) ShowRuleMessage("No free computer unit slot: further installations are not placed");
            reported_ = true;
            return 0;
        }
        return static_cast<UnitId>(EnemyIdBase + first_ + placed_ + 1);
    }
    void Placed() { ++placed_; }
    bool Full() const { return reported_; }
    ~SlotCursor() { EnemyUnitCount = static_cast<std::uint8_t>(EnemyUnitCount + placed_); }

private:
    int first_;
    int placed_ = 0;
    bool reported_ = false;
};

int CountWithChance(int countCode) {
    int n = countCode / 100;
    Randomize();
    if (Random(101) <= countCode % 100) ++n;
    return n;
}

bool FreeLand(int x, int y) {
    if (!IsOnMap(x, y)) return false;
    const std::uint16_t code = MapCells[x][y];
    if (code >= PlayerIdBase || code == 0) return false;
    DecodeTerrainCell(x, y);
    return DecodedCell.IsLand == 1 && !(SpaceMode && DecodedCell.DarkLand == 1);
}

void NavalPlacement(int countCode, int grade) {
    if (countCode == 0 || PortList[0].X == 0) return;
    SlotCursor slots;
    for (int p = 1; p <= PortList[0].X && !slots.Full(); ++p) {
        const PortRecord& port = PortList[p];
        if (port.Owner != 2) continue;
        const int n = CountWithChance(countCode);
        for (int i = 0; i < n; ++i) {
            const auto type = static_cast<UnitTypeId>((Random(grade) + 1) * 3 + 97);
            const MapCell cell = FindFreeCellNearPort(port.X, port.Y, 3);
            if (cell.x <= 0) continue;  // the slot goes to the next attempt
            const UnitId id = slots.Next();
            if (id == 0) break;
            PlaceInstallation(id, type, cell);
            slots.Placed();
        }
    }
}

int SpaceClass(std::uint32_t seed, int grade) {
    if (grade <= 0) return 1;
    MotherGenerator g(seed);
    return g.Range(1, grade + 1);
}

void SpacePlacement(int countCode, int grade) {
    SlotCursor slots;
    // Around the computer's stations.
    if (countCode != 0)
        for (int p = 1; p <= PortList[0].X && !slots.Full(); ++p) {
            const PortRecord& port = PortList[p];
            if (port.Owner != 2) continue;
            const int n = CountWithChance(countCode);
            for (int i = 1; i <= n; ++i) {
                const int c = SpaceClass(TickCount() + 15u * p + 10u * i, grade);
                const MapCell cell = FindFreeCellNearPort(port.X, port.Y, 3);
                if (cell.x <= 0) continue;
                const UnitId id = slots.Next();
                if (id == 0) break;
                PlaceInstallation(id, SpaceInstallationType(c), cell);
                slots.Placed();
            }
        }
    // On the map objects of land set 59, by chance.
    Randomize();
    for (int x = 1; x <= MapCols && !slots.Full(); ++x)
        for (int y = 1; y <= MapRows && !slots.Full(); ++y) {
            if (MapCells[x][y] == 0 || MapCells[x][y] >= PlayerIdBase) continue;
            DecodeTerrainCell(x, y);
            if (DecodedCell.IsLand != 1 || DecodedCell.LandSet != 59) continue;
            if (Random(101) > CurrentMission.StationChance) continue;
            const int c = SpaceClass(TickCount() + 5u * x + 3u * y, CurrentMission.StationGrades);
            const MapCell cell = FindFreeCellNearPort(x, y, 0);
            if (cell.x <= 0) continue;
            const UnitId id = slots.Next();
            if (id == 0) break;
            PlaceInstallation(id, SpaceInstallationType(c), cell);
            slots.Placed();
        }
    // Around the fields of land set 8.
    if (CurrentMission.FieldInstallations == 0) return;
    for (int x = 1; x <= MapCols && !slots.Full(); ++x)
        for (int y = 1; y <= MapRows && !slots.Full(); ++y) {
            if (MapCells[x][y] >= PlayerIdBase) continue;
            DecodeTerrainCell(x, y);
            if (DecodedCell.IsLand != 1 || DecodedCell.LandSet != 8) continue;
            const int n = CountWithChance(CurrentMission.FieldInstallations);
            for (int i = 0; i < n; ++i) {
                const int c = Random(CurrentMission.FieldGrades) + 1;
                const MapCell cell = FindFreeCellNearPort(x, y, 3);
                if (cell.x <= 0) continue;
                const UnitId id = slots.Next();
                if (id == 0) break;
                PlaceInstallation(id, SpaceInstallationType(c), cell);
                slots.Placed();
            }
        }
}

}  // namespace

void MotherGenerator::Seed(std::uint32_t seed) {
    std::uint32_t s = seed == 0 ? 4294967295u : seed;
    std::uint32_t* lags[5] = {&x1_, &x2_, &x3_, &x4_, &c_};
    for (std::uint32_t* lag : lags) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        *lag = s;
    }
    for (int i = 0; i < 19; ++i) Next();
}

double MotherGenerator::Next() {
    const std::uint64_t sum = 2111111111ull * x4_ + 1492ull * x3_ + 1776ull * x2_ + 5115ull * x1_ + c_;
    x4_ = x3_;
    x3_ = x2_;
    x2_ = x1_;
    x1_ = static_cast<std::uint32_t>(sum);
    c_ = static_cast<std::uint32_t>(sum >> 32);
    return x1_ * (1.0 / 4294967296.0);
}

UnitTypeId SpaceInstallationType(int installationClass) {
    switch (installationClass) {
        case 2: return 103;
        case 3: return 104;
        case 4: return 105;
        case 5: return 106;
        default: return installationClass > 5 ? 106 : 100;
    }
}

std::vector<MapCell> PortCandidateCells(int px, int py, int radius) {
    std::vector<MapCell> cells;
    if (radius <= 0) {
        if (FreeLand(px, py)) cells.push_back({px, py});
        return cells;
    }
    for (int k = 1; k <= radius; ++k)
        for (int dx = -k; dx <= k; ++dx)
            for (int dy = -k; dy <= k; ++dy)
                if (FreeLand(px + dx, py + dy)) cells.push_back({px + dx, py + dy});
    return cells;
}

MapCell FindFreeCellNearPort(int px, int py, int radius) {
    const std::vector<MapCell> cells = PortCandidateCells(px, py, radius);
    Randomize();
    if (cells.empty()) return {};
    if (!SpaceMode) return cells[static_cast<std::size_t>(Random(static_cast<std::int32_t>(cells.size())))];
    MotherGenerator g(static_cast<std::uint32_t>(Random(1000)) + TickCount() + 1u);
    const auto k = static_cast<std::size_t>(1 + static_cast<std::size_t>(g.Next() * cells.size()));
    return cells[k - 1];
}

void PlaceInstallation(UnitId id, UnitTypeId type, MapCell cell) {
    UnitObject& u = UnitObjects[id];
    const UnitType& t = UnitTypes[type];
    u.InUse = 1;
    u.TypeId = type;
    u.Speed = 0;
    u.Heading = 0;
    u.RadarRange = t.TypeRadarRange;
    u.Armour = t.TypeArmour;
    u.FirePoints = t.TypeFire;
    u.Acted = 0;
    u.X = static_cast<std::uint8_t>(cell.x);
    u.Y = static_cast<std::uint8_t>(cell.y);
    u.Highlight = 0;
    u.PictureRow = t.PictureRow;
    u.Visible = id <= EnemyIdBase ? 1 : 0;
    u.DestX = 0;
    u.DestY = 0;
    u.Reserved26 = 0;
    u.Reserved27 = 0;
    u.Background = MapCells[cell.x][cell.y];
    MapCells[cell.x][cell.y] = id;
}

void PlacePortArtillery(std::uint16_t countCode, std::uint8_t grade) {
    if (SpaceMode)
        SpacePlacement(countCode, grade);
    else
        NavalPlacement(countCode, grade);
}

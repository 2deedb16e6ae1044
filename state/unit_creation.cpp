#include "state/unit_creation.h"

#include <array>

#include "platform/data_path.h"
#include "platform/files.h"
#include "state/engine_calls.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/random.h"
#include "state/rule_messages.h"
#include "state/ship_geometry.h"
#include "state/tech_bonus.h"

namespace {

// A title line and, for every type number up to 255, a list line and four lines of five names of
// 16 characters come to about a tenth of this.
constexpr std::uint64_t ShipNameFileLimit = std::uint64_t(1) << 20;

// Player slots 1..89 and computer slots 1..100: the ids a unit may be created in.
bool IsSideSlot(UnitId id) {
    return (id > PlayerIdBase && id <= PlayerIdBase + PlayerSlots) ||
           (id > EnemyIdBase && id <= EnemyIdBase + SideSlots);
}

// A cell of the running map with no unit on it whose terrain is sea.
bool FreeSeaCell(int x, int y) {
    if (!IsOnMap(x, y) || MapCells[x][y] >= PlayerIdBase) return false;
    DecodeTerrainCell(x, y);
    return DecodedCell.IsLand == 0;
}

std::string Trimmed(std::string_view s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

// The list number a line starts with, or -1; naval lines end their first field at a blank,
// space lines keep it in their first four characters.
int LeadingNumber(const std::string& line) {
    const std::string field = SpaceMode ? Trimmed(line.substr(0, 4)) : line.substr(0, line.find(' '));
    if (field.empty()) return -1;
    int n = 0;
    for (char c : field) {
        if (c < '0' || c > '9' || n > 100000) return -2;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::uint8_t MajorPowerOfNation(std::uint8_t nation) {
    switch (nation) {
        case 1:
        case 2:
        case 3:
        case 4: return nation;
        case 5: return 1;
        case 6: return 3;
        case 7: return 3;
        case 8: return 2;
        // The space program's sides 9..12 would otherwise have no home zone, and their fleets
        // would stay off the map.
        case 9:
        case 10: return SpaceMode ? 1 : 0;
        case 11: return SpaceMode ? 4 : 0;
        case 12: return SpaceMode ? 2 : 0;
        default: return 0;
    }
}

int NameListOfType(int t) {
    if (SpaceMode) {
        struct Span {
            int first, last, list;
        };
        static constexpr Span spans[] = {
            {10, 10, 13},    {13, 13, 13},    {14, 14, 16},    {16, 16, 16}, {20, 24, 20}, {25, 25, 25}, {27, 27, 25},
            {30, 30, 30},    {32, 32, 30},    {35, 36, 35},    {37, 38, 37}, {40, 40, 40}, {42, 42, 40}, {43, 44, 43},
            {50, 50, 50},    {52, 52, 50},    {53, 54, 53},    {56, 56, 56}, {58, 58, 56}, {63, 64, 63}, {66, 66, 66},
            {68, 68, 66},    {70, 70, 70},    {72, 72, 70},    {73, 74, 73}, {76, 76, 76}, {78, 78, 76}, {90, 99, 90},
            {100, 103, 100}, {104, 106, 103}, {107, 109, 109},
        };
        for (const Span& s : spans)
            if (t >= s.first && t <= s.last) return s.list;
        if (t == 2 || t == 3 || t == 6 || t == 8 || t == 28 || t == 33 || t == 46 || (t >= 80 && t <= 88)) return t;
        return 0;
    }
    switch (t) {
        case 18: return 16;
        case 48: return 46;
        case 51:
        case 52: return 50;
        case 54: return 53;
        case 58: return 56;
        case 60: return 63;
        case 68: return 66;
        case 71:
        case 72: return 70;
        case 74: return 73;
        case 78: return 20;
        case 81: return 80;
        case 82:
        case 84: return 83;
        case 87:
        case 88: return 86;
        default: break;
    }
    if (IsAuxiliaryType(t)) return 93;
    if (t >= 100 && t <= 103) return 100;
    if (t >= 104 && t <= 106) return 103;
    if (IsRadarType(t)) return 109;
    return t;
}

std::string ShipNameFileName(int nation) {
    static const std::array<const char*, 8> naval = {"USA", "GER", "BRI", "JAP", "CAN", "AUS", "NEZ", "ITA"};
    static const std::array<const char*, 12> space = {"USA", "GER", "BRI", "JAP", "CAN", "SCA",
                                                      "ITA", "BNX", "AUS", "NEZ", "SSR", "SAM"};
    const std::size_t count = SpaceMode ? space.size() : naval.size();
    if (nation < 1 || static_cast<std::size_t>(nation) > count) return {};
    return std::string("F30_N") + (SpaceMode ? space[nation - 1] : naval[nation - 1]) + ".TXT";
}

std::vector<std::string> ShipNamesOfList(const std::vector<std::string>& lines, int list) {
    std::vector<std::string> names;
    // The naval files keep a title in their first line.
    std::size_t i = SpaceMode ? 0 : 1;
    for (; i < lines.size(); ++i) {
        const int n = LeadingNumber(lines[i]);
        if (n == -1 && !SpaceMode) return names;  // an empty first field ends the search
        if (n == list) break;
    }
    if (i >= lines.size()) {
        if (SpaceMode) ShowRuleMessage("NIX");
        return names;
    }
    for (std::size_t j = i + 1, read = 0; j < lines.size() && read < 4 && LeadingNumber(lines[j]) == list;
         ++j, ++read) {
        for (std::size_t k = 0; k < 5; ++k) {
            const std::size_t at = 16 * k + 4;
            names.push_back(at < lines[j].size() ? lines[j].substr(at, 15) : std::string());
        }
    }
    return names;
}

void PickUnitName(UnitId id) {
    UnitObject& u = UnitObjects[id];
    const int side = id < EnemyIdBase ? 1 : 2;
    const int nation = side == 1 ? PlayerNation : EnemyNation;
    const std::string file = ShipNameFileName(nation);
    const std::vector<std::string> lines =
        kit::ReadTextLines(kit::DataPath::Resolve("\\BAZE\\IME\\" + file), ShipNameFileLimit);
    const std::vector<std::string> names = ShipNamesOfList(lines, NameListOfType(u.TypeId));

    // Only the names actually read are candidates, each tried at most once; one reseeding, as
    // reseeding inside the loop would repeat the same pick within a millisecond.
    std::vector<std::size_t> untried;
    for (std::size_t k = 0; k < names.size(); ++k)
        if (!Trimmed(names[k]).empty()) untried.push_back(k);
    Randomize();
    const UnitId base = SideIdBase(side);
    while (!untried.empty()) {
        const std::size_t pick = static_cast<std::size_t>(Random(static_cast<std::int32_t>(untried.size())));
        const std::size_t k = untried[pick];
        const std::string wanted = Trimmed(names[k]);
        bool worn = false;
        for (int slot = 1; slot <= SideSlots && !worn; ++slot) {
            const UnitId other = static_cast<UnitId>(base + slot);
            const UnitObject& o = UnitObjects[other];
            worn = other != id && o.InUse == 1 && Trimmed(o.Name.View()) == wanted;
        }
        if (!worn) {
            u.Name = names[k];
            return;
        }
        untried.erase(untried.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    u.Name = "M-" + std::to_string(Random(999));
}

void PlaceUnitAt(UnitId id, int x, int y, int heading) {
    if (SelectedUnit != 0) RevealRadarRange(SelectedUnit, 0);
    UnitObject& u = UnitObjects[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.DestX = 0;
    u.DestY = 0;
    u.Background = MapCells[x][y];
    MapCells[x][y] = id;
    u.Heading = static_cast<std::uint8_t>(heading);
    u.Visible = id <= EnemyIdBase ? 1 : 0;
    if (IsCompanionId(id)) {
        const UnitObject& main = UnitObjects[MainIdOfCompanion(id)];
        u.TypeId = main.TypeId;
        u.PictureRow = static_cast<std::uint16_t>(main.PictureRow + 1);
    }
    if (SelectedUnit != 0) RevealRadarRange(SelectedUnit, 1);
}

void PlaceNewUnit(UnitId id) {
    const int type = UnitObjects[id].TypeId;
    const bool single = (type >= 2 && type <= 49) || IsAuxiliaryType(type);
    const bool twoCell = IsTwoCellType(type);
    if (!single && !twoCell) return;
    const int nation = id <= EnemyIdBase ? PlayerNation : EnemyNation;
    const int power = MajorPowerOfNation(static_cast<std::uint8_t>(nation));
    static constexpr int secondZone[5] = {0, 3, 4, 1, 2};
    if (power < 1 || power > 4) return;
    const int passZone[3] = {power, secondZone[power], secondZone[power]};

    for (int pass = 0; pass < 3; ++pass) {
        int found = 0;
        for (int z = 1; z <= 4; ++z)
            if (Zones[z].MajorPower == passZone[pass]) found = z;
        if (found == 0) continue;
        const Zone& zone = Zones[found];
        int ox = zone.OriginX;
        const int oy = zone.OriginY;
        const bool fromRight = zone.Extent == 4;  // other sides scan as the left one
        if (pass == 2) ox += fromRight ? -4 : 4;
        static constexpr int leftward[3] = {0, 2, 4}, rightward[3] = {4, 2, 0};
        for (int ci = 0; ci < 3; ++ci) {
            const int c = fromRight ? rightward[ci] : leftward[ci];
            for (int r = 0; r <= 5; ++r) {
                const int cx = ox + c, cy = oy + r;
                if (single) {
                    if (FreeSeaCell(cx, cy)) {
                        PlaceUnitAt(id, cx, cy, zone.Extent);
                        return;
                    }
                    if (FreeSeaCell(cx + 1, cy)) {
                        PlaceUnitAt(id, cx + 1, cy, zone.Extent);
                        return;
                    }
                } else if (FreeSeaCell(cx, cy) && FreeSeaCell(cx + 1, cy)) {
                    const int unitX = fromRight ? cx : cx + 1, companionX = fromRight ? cx + 1 : cx;
                    PlaceUnitAt(id, unitX, cy, zone.Extent);
                    PlaceUnitAt(CompanionIdOf(id), companionX, cy, zone.Extent);
                    return;
                }
            }
        }
    }
}

bool CreateUnitObject(UnitId id, UnitTypeId type, std::uint8_t group) {
    if (!IsSideSlot(id)) {
        ShowRuleMessage("Unit " + std::to_string(id) + " refused: the player has " + std::to_string(PlayerSlots) +
                        " unit slots and the computer " + std::to_string(SideSlots));
        return false;
    }
    UnitObject& u = UnitObjects[id];
    const UnitType& t = UnitTypes[type];
    u.InUse = 1;
    u.Speed = t.TypeSpeed;
    u.RadarRange = t.TypeRadarRange;
    u.Armour = t.TypeArmour;
    u.FirePoints = t.TypeFire;
    u.TypeId = type;
    u.FireLevel = u.ArmourLevel = u.SpeedLevel = u.RadarLevel = 0;

    const int side = id > EnemyIdBase ? 2 : 1;
    u.FirePoints = static_cast<std::uint8_t>(t.TypeFire + GetTechBonus(side, type, TechFire));
    u.Armour = static_cast<std::uint8_t>(t.TypeArmour + GetTechBonus(side, type, TechArmour));
    u.Speed = static_cast<std::uint8_t>(t.TypeSpeed + GetTechBonus(side, type, TechSpeed));
    u.RadarRange = static_cast<std::uint8_t>(t.TypeRadarRange + GetTechBonus(side, type, TechRadar));
    if (SpaceMode) {
        u.FifthValue = static_cast<std::uint8_t>(t.FifthBase + GetTechBonus(side, type, TechFifth));
        u.FifthLevel = 0;
    }
    if (side == 2) EnemySpentPoints = static_cast<std::uint16_t>(EnemySpentPoints + t.Price);

    u.PieceRow = t.PieceRow;
    u.Acted = 0;
    u.GroupNumber = group;
    u.HomeX = 0;
    u.HomeY = 0;
    u.Highlight = 0;
    u.PictureRow = t.PictureRow;
    u.DestX = 0;
    u.DestY = 0;
    u.Reserved26 = 0;
    u.Reserved27 = 0;
    u.AttackMarks = 0;
    u.ShoreFireMark = 0;
    u.Background = 0;
    u.Visible = side == 1 ? 1 : 0;

    const bool offMap = IsAircraftType(type) || IsPortInstallationType(type);
    if (!offMap && u.X == 0) PlaceNewUnit(id);
    if (GameType >= 1 && GameType <= 3) PickUnitName(id);
    return true;
}

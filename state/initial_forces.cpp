#include "state/initial_forces.h"

#include <array>
#include <string>
#include <vector>

#include "platform/data_path.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/number_lines.h"
#include "state/objectives.h"
#include "state/rule_messages.h"
#include "state/unit_creation.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

namespace {

// A key line and a forces line of 81 numbers of five digits for both sides of every scenario id
// 10..513 come to about half of this.
constexpr std::uint64_t InitialForcesFileLimit = std::uint64_t(1) << 20;

// The first whole number of a line in the space program's reading, which skips to it.
bool LeadingInteger(const std::string& line, long& out) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    const std::size_t end = line.find_first_of(" \t", i);
    const std::string t = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
    char* stop = nullptr;
    out = std::strtol(t.c_str(), &stop, 10);
    return !t.empty() && *stop == '\0';
}

// The forces line of the key, or nothing when the key is not found.
bool FindForcesLine(const std::vector<std::string>& lines, long key, const std::string& path, std::string& forces) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        long lead = 0;
        bool match = false;
        if (SpaceMode) {
            match = LeadingInteger(lines[i], lead) && lead == key;
        } else {
            const std::string first = lines[i].substr(0, lines[i].find(' '));
            if (first == "00") continue;
            if (first.empty()) return false;  // an empty line ends the search
            char* stop = nullptr;
            lead = std::strtol(first.c_str(), &stop, 10);
            match = *stop == '\0' && lead == key;
        }
        if (match) {
            if (i + 1 >= lines.size())
                throw kit::FileError(path, "key " + std::to_string(key) + " has no forces line after it");
            forces = lines[i + 1];
            return true;
        }
    }
    return false;
}

}  // namespace

std::uint8_t UpgradeCarriedType(std::uint8_t type, std::int32_t& budget) {
    if (type != 80 && type != 83) return type;
    static const std::vector<int> none, set31 = {20}, set51 = {13, 20, 43}, set71 = {13, 20, 43, 53, 80},
                                        set91 = {13, 20, 43, 53, 63, 73, 80, 83};
    const std::vector<int>& set = budget <= 30     ? none
                                  : budget <= 50   ? set31
                                  : budget <= 70   ? set51
                                  : budget <= 90   ? set71
                                  : budget <= 5000 ? set91
                                                   : none;
    bool inSet = false;
    for (int t : set) inSet = inSet || t == type;
    if (!inSet) return type;
    const int candidate = type + 3;
    const ObjectiveBlock& o = ObjectiveBlocks[1];
    if (o.ObjectiveKind == 3 && o.ObjectiveType == candidate) return type;
    budget -= static_cast<std::int32_t>(UnitTypes[candidate].Price) - static_cast<std::int32_t>(UnitTypes[type].Price);
    return static_cast<std::uint8_t>(candidate);
}

void ReadInitialForces(std::uint16_t scenarioKey, std::uint8_t side) {
    std::array<std::uint16_t, 81> numbers{};
    const long key = static_cast<long>(scenarioKey) + side;
    const std::string path = kit::DataPath::Resolve(InitialForcesFile);
    const std::vector<std::string> lines = kit::ReadTextLines(path, InitialForcesFileLimit);
    std::string forces;
    if (FindForcesLine(lines, key, path, forces)) DajBrojeveIzLinije81(forces, std::span<std::uint16_t, 81>(numbers));

    if (side == 1) AiGroupCount = 0;
    const UnitId base = side == 0 ? PlayerIdBase : EnemyIdBase;
    UnitId last = base;
    std::int32_t budget = CampaignState.CarriedPoints;
    const bool carryOver = SpaceMode && side == 1 && GameType == 3 && TurnNumber == 0;
    bool full = false;
    const int slots = side == 0 ? PlayerSlots : SideSlots;
    auto create = [&](std::uint8_t type, int count, std::uint8_t group) {
        for (int k = 0; k < count; ++k) {
            if (last - base >= slots) {
                full = true;
                return;
            }
            last = static_cast<UnitId>(last + 1);
            CreateUnitObject(last, type, group);
        }
    };
    for (int g = 1; g <= 20; ++g) {
        const std::size_t at = static_cast<std::size_t>(1 + 4 * (g - 1));
        std::uint8_t first = static_cast<std::uint8_t>(numbers[at] & 0xFF);
        const int firstCount = numbers[at + 1] & 0xFF;
        const std::uint8_t second = static_cast<std::uint8_t>(numbers[at + 2] & 0xFF);
        const int secondCount = numbers[at + 3] & 0xFF;
        if (first == 0) continue;
        if (side == 1) AiGroupCount = static_cast<std::uint8_t>(AiGroupCount + 1);
        if (carryOver) first = UpgradeCarriedType(first, budget);
        create(first, firstCount, static_cast<std::uint8_t>(g));
        create(second, second == 0 ? 0 : secondCount, static_cast<std::uint8_t>(g));
    }
    if (full)
        ShowRuleMessage("Forces of scenario key " + std::to_string(key) + ": " +
                        (side == 0 ? "the player" : "the computer") + " owns at most " + std::to_string(slots) +
                        " units; the rest were not created");
    const int made = last - base;
    if (side == 0)
        PlayerUnitCount = static_cast<std::uint8_t>(made);
    else
        EnemyUnitCount = static_cast<std::uint8_t>(made);
}

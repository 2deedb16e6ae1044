#include <string>

#include "battle/ai_groups.h"
#include "battle/ai_zones.h"
#include "state/engine_calls.h"
#include "state/game_state.h"
#include "state/map_objects.h"
#include "state/ship_geometry.h"
#include "state/unit_creation.h"
#include "state/unit_objects.h"

// Every computer unit joins the group it was created in, and every group starts out bound to
// the computer's home zone; the deployment rules move groups into the sea zones afterwards. A
// unit whose group number names no group, or whose group is full, is reported and left out.
void BuildAiGroups() {
    const std::uint8_t power = MajorPowerOfNation(EnemyNation);
    const int last = EnemyUnitCount > SideSlots ? SideSlots : EnemyUnitCount;
    for (int s = 1; s <= last; ++s) {
        const UnitId id = static_cast<UnitId>(EnemyIdBase + s);
        const UnitObject& u = UnitObjects[id];
        if (IsPortInstallationType(u.TypeId)) continue;
        if (u.GroupNumber < 1 || u.GroupNumber > MaxAiGroups) {
            ReportBadRecordOnce("Computer unit " + std::to_string(id) + " has group number " +
                                std::to_string(u.GroupNumber) + "; it joins no group.");
            continue;
        }
        AiGroup& g = AiGroups[u.GroupNumber];
        int slot = 0;
        for (int k = 1; k <= 4 && slot == 0; ++k)
            if (g.Members[k] == 0) slot = k;
        if (slot == 0) {
            ReportBadRecordOnce("Group " + std::to_string(u.GroupNumber) + " already has four members; unit " +
                                std::to_string(id) + " joins no group.");
            continue;
        }
        g.Members[slot] = id;
        g.MemberCount = static_cast<std::uint8_t>(g.MemberCount + 1);
        for (int z = 1; z <= 4; ++z)
            if (Zones[z].MajorPower == power) g.GroupZone = g.PreviousZone = static_cast<std::uint8_t>(z);
    }
}

#include "battle/ai_groups.h"

#include "state/engine_calls.h"
#include "state/game_state.h"
#include "state/map_objects.h"
#include "state/ship_geometry.h"
#include "state/unit_creation.h"
#include "state/unit_objects.h"

// Every computer unit joins the group it was created in, and every group starts out bound to
// the computer's home zone; the deployment rules move groups into the sea zones afterwards.
void BuildAiGroups() {
    const std::uint8_t power = MajorPowerOfNation(EnemyNation);
    for (int s = 1; s <= EnemyUnitCount; ++s) {
        const UnitId id = static_cast<UnitId>(EnemyIdBase + s);
        const UnitObject& u = UnitObjects[id];
        if (IsPortInstallationType(u.TypeId)) continue;
        AiGroup& g = AiGroups[u.GroupNumber];
        g.MemberCount = static_cast<std::uint8_t>(g.MemberCount + 1);
        for (int z = 1; z <= 4; ++z)
            if (Zones[z].MajorPower == power) g.GroupZone = g.PreviousZone = static_cast<std::uint8_t>(z);
        for (int k = 1; k <= 4; ++k)
            if (g.Members[k] == 0) {
                g.Members[k] = id;
                break;
            }
    }
}

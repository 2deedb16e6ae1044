// The ship-name files: names picked for a few types while other live units of the side already
// wear names, naval and space, and the lists read straight from the lines.
#include "platform/data_path.h"
#include "platform/files.h"
#include "state/game_state.h"
#include "state/unit_creation.h"
#include "state/unit_objects.h"
#include "tests/fuzz/harness.h"

FUZZ_HARNESS(ship_names) {
    for (const bool space : {false, true}) {
        BeginFuzzRun(space);
        PlayerNation = 1;
        EnemyNation = 1;
        WriteGameFile("BAZE/IME/" + ShipNameFileName(1), data, size);
        int slot = 0;
        for (const int type : {2, 10, 20, 40, 43, 50, 53, 80, 90}) {
            for (const UnitId base : {PlayerIdBase, EnemyIdBase}) {
                const UnitId id = static_cast<UnitId>(base + ++slot);
                UnitObject& u = UnitObjects[id];
                u.InUse = 1;
                u.TypeId = static_cast<UnitTypeId>(type);
                AcceptClearErrors([id] { PickUnitName(id); });
            }
        }
        AcceptClearErrors([] {
            const auto lines = kit::ReadTextLines(kit::DataPath::Resolve("BAZE/IME/" + ShipNameFileName(1)));
            for (int list = 0; list <= 110; list += 10) ShipNamesOfList(lines, list);
        });
    }
}

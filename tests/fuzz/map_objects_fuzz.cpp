// The map object file of a mission map, in the naval program (with and without a port
// objective, which turns ordinary ports into major ones) and in the space program.
#include "state/map_object_file.h"
#include "state/objectives.h"
#include "tests/fuzz/harness.h"

FUZZ_HARNESS(map_objects) {
    constexpr std::uint16_t map = 7;
    for (const int variant : {0, 1, 2}) {
        BeginFuzzRun(variant == 2);
        ObjectiveBlocks[1] = ObjectiveBlock{};
        ObjectiveBlocks[2] = ObjectiveBlock{};
        if (variant == 1) ObjectiveBlocks[1].ObjectiveKind = 2;
        WriteGameFile(MapObjectFileName(map), data, size);
        AcceptClearErrors([] { IN80_INIC_OSTRVA_ZONA_LUKA(map); });
    }
}

#include "state/cell_chain.h"

#include <string>

#include "state/checked_array.h"
#include "state/map_cells.h"

namespace {

// A chain can't be longer than the number of unit objects; a longer walk is a loop.
constexpr int MaxChain = LastUnitId - FirstUnitId + 1;

MapCellCode& Word(int x, int y) {
    if (x < 1 || x > MapSide || y < 1 || y > MapSide)
        throw RangeError("Range check error: cell " + std::to_string(x) + "," + std::to_string(y));
    return MapCells[x][y];
}

// Walks the chain from the cell's word down: returns the first word whose unit id `stop`
// accepts, or the bottom word holding terrain.
template <typename Stop>
MapCellCode& Walk(int x, int y, Stop stop) {
    MapCellCode* word = &Word(x, y);
    for (int hops = 0; !IsTerrainCode(*word); ++hops) {
        if (hops > MaxChain) throw RangeError("Range check error: the units on a cell form a loop");
        // UnitObjects throws RangeError for a code that is no unit id.
        UnitObject& u = UnitObjects[*word];
        if (stop(*word)) return *word;
        word = &u.Background;
    }
    return *word;
}

}  // namespace

MapCellCode BottomTerrainCode(int x, int y) { return BottomTerrainWord(x, y); }

MapCellCode& BottomTerrainWord(int x, int y) {
    return Walk(x, y, [](MapCellCode) { return false; });
}

bool IsUnitInChain(UnitId id, int x, int y) {
    bool found = false;
    Walk(x, y, [&](MapCellCode code) { return found = (code == id); });
    return found;
}

bool TakeUnitFromChain(UnitId id, int x, int y) {
    bool found = false;
    MapCellCode& word = Walk(x, y, [&](MapCellCode code) { return found = (code == id); });
    if (!found) return false;
    word = UnitObjects[id].Background;
    return true;
}

// Stand-ins for game-screen routines not written yet, each doing the least its callers need.
// Every pending.cpp is linked whole, so writing the real routine fails the link until its
// stand-in here is deleted.
#include <string>

#include "battle/view/map_painters.h"
#include "battle/view/selection_marks.h"

// The space program's two-line station names, from its place-name table: both lines empty.
void SpacePlaceName(std::uint8_t /*station*/, std::string& first, std::string& second) {
    first.clear();
    second.clear();
}

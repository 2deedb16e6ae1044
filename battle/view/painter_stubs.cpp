#include <string>

#include "battle/view/map_painters.h"

// Not built yet: the space program's two-line station names come with its place-name table.
void SpacePlaceName(std::uint8_t /*station*/, std::string& first, std::string& second) {
    first.clear();
    second.clear();
}

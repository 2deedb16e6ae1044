#pragma once
// The display size the naval program runs at: the chosen entry of the resolution table.
#include <cstdint>

struct DisplayModeRecord {
    std::uint16_t StartWidth = 0;
    std::uint16_t StartHeight = 0;
    std::uint8_t ModeChanged = 0;
    std::uint16_t WantedWidth = 0;
    std::uint16_t WantedHeight = 0;
    std::uint8_t EntryViewCols = 0;
    std::uint8_t EntryViewRows = 0;
    std::uint8_t Slot = 0;  // 1..25, the chosen entry
    std::uint32_t StartColours = 0;
    std::uint32_t StartBits = 0;
    std::uint16_t TitleOffset = 0;
    std::uint32_t StartRefresh = 0;
    std::uint16_t EntryWidth = 0;
    std::uint16_t EntryHeight = 0;
};

inline DisplayModeRecord DisplayMode;

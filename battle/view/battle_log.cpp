#include "battle/view/battle_log.h"

#include "battle/view/game_screen.h"
#include "platform/color.h"
#include "platform/controls.h"

void InsertBattleLogLine(const std::string& text, std::uint32_t colour) {
    if (Form1 == nullptr) return;
    const kit::Color c{static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                       static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
    Form1->LBinfo.InsertItem(0, text, kit::ListItem{c, 0});
}

#include "battle/view/battle_log.h"

#include <algorithm>

#include "battle/view/game_screen.h"
#include "platform/color.h"
#include "platform/controls.h"

namespace {

kit::Color FromLogColour(std::uint32_t c) {
    return kit::Color{static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                      static_cast<std::uint8_t>((c >> 16) & 0xFF)};
}

}  // namespace

void InsertBattleLogLine(int position, const std::string& text, std::uint32_t colour) {
    if (Form1 == nullptr) return;
    kit::ListBox& log = Form1->LBinfo;
    const int at = std::clamp(position, 0, static_cast<int>(log.Items.size()));
    log.InsertItem(at, text, kit::ListItem{FromLogColour(colour), 0});
    while (log.Count() > BattleLogMaxLines) log.DeleteItem(log.Count() - 1);
}

void RepaintBattleLog() {
    if (Form1 != nullptr) Form1->LBinfo.Invalidate();
}

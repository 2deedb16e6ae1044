// Stand-ins for screen routines not written yet, each doing the least its callers need. Every
// pending.cpp is linked whole, so writing the real routine fails the link until its stand-in here
// is deleted.
#include "battle/messages.h"
#include "screens/startup_hooks.h"
#include "state/game_state.h"

namespace startup_hooks {
// The space briefing's help panel, armed to show first: nothing to arm until the briefing exists.
void ArmBriefingHelp() {}
}  // namespace startup_hooks

// The message form: the code is set, nothing is shown.
void ShowGameMessage(std::uint8_t code) { MessageCode = code; }
// The turn report and the nation flag: nothing is written.
void ShowTurnReport(std::uint8_t) {}
void DrawNationFlag(std::uint8_t) {}

// Stand-ins for screen routines not written yet, each doing the least its callers need. Every
// pending.cpp is linked whole, so writing the real routine fails the link until its stand-in here
// is deleted.
#include "battle/messages.h"
#include "screens/startup_hooks.h"
#include "state/campaign_state.h"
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
// The port-change text: nothing is written.
void ShowPortChange(std::uint8_t) {}

// The campaign book-keeping: no next member is found, so a campaign ends after any mission, and
// nothing is booked.
std::uint16_t NextCampaignMission(std::uint16_t, std::uint8_t) {
    CampaignState.CampaignFinished = 1;
    return 0;
}
void RecordCampaignMission() {}
// The end-of-mission screen: nothing is shown.
void ShowMissionEndScreen() {}

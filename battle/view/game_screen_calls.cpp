// What the rules of the end of a mission and of the score ask of the game screen: the message
// panel, the points labels, closing the screen, and the step left to run after the handler.
// With no game screen they do nothing.
#include <string>
#include <utility>

#include "battle/view/game_screen.h"
#include "battle/view/screen_buttons.h"
#include "battle/view/screen_calls.h"
#include "platform/app.h"
#include "state/game_state.h"

void RunAfterHandler(std::function<void()> step) { kit::App::Post(std::move(step)); }

void CloseGameScreen() {
    if (Form1 == nullptr) return;
    Form1->LBinfo.Clear();
    Form1->Hide();
    Form1->Close();
}

void ShowMessagePanel() {
    if (Form1 != nullptr) Form1->pnlPoruka.Visible = true;
}

void ShowPointsAndScore() {
    if (Form1 == nullptr) return;
    Form1->LBpare.Caption = "PP:" + std::to_string(PlayerProductionPoints);
    Form1->LbSKOR.Caption = "BOD:" + std::to_string(MissionScore);
}

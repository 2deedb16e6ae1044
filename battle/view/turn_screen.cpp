#include "battle/view/turn_screen.h"

#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "state/game_state.h"

namespace {

constexpr int BannerPauseMs = 10;

kit::Color BannerColor(BannerColour c) {
    switch (c) {
        case BannerColour::Navy: return kit::colors::Navy;
        case BannerColour::Yellow: return kit::colors::Yellow;
        case BannerColour::Aqua: return kit::colors::Aqua;
        case BannerColour::Red: return kit::colors::Red;
        case BannerColour::Black:
        case BannerColour::Keep: break;
    }
    return kit::colors::Black;
}

}  // namespace

bool GameScreenActive() { return Form1 != nullptr && kit::App::ActiveForm() == Form1; }

void ShowPhaseBanner(BannerColour background, BannerColour text, const char* caption) {
    if (Form1 == nullptr) return;
    kit::Label& b = Form1->lbENDTURNPORUKA;
    if (background != BannerColour::Keep) b.Color = BannerColor(background);
    b.Font.color = BannerColor(text);
    b.Caption = caption;
    b.Visible = true;
    BusyWaitMs(BannerPauseMs);
    b.Repaint();
}

void HidePhaseBanner() {
    if (Form1 == nullptr) return;
    Form1->lbENDTURNPORUKA.Visible = false;
    BusyWaitMs(BannerPauseMs);
    Form1->Panel1.Repaint();
}

void ShowReportPanel() {
    if (Form1 != nullptr) Form1->pnlPoruka.Visible = true;
}

bool ReportPanelShown() { return Form1 != nullptr && Form1->pnlPoruka.Visible; }

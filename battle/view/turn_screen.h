#pragma once
// What the turn cycle and the orders ask of the game screen, in game types only, so that the
// rules reach the screen without the kit: whether the screen is the active form, the phase banner, the turn report
// panel, and the views' repaints. The game screen (battle/view/) defines them; with no game screen they do nothing.
#include <cstdint>

#include "battle/view/view_calls.h"
#include "state/unit_objects.h"

// True while the game screen is the active form (no modal screen above it).
bool GameScreenActive();

// The colours of the phase banner; Keep leaves the banner's background as it was.
enum class BannerColour : std::uint8_t { Keep, Navy, Yellow, Aqua, Red, Black };
// Makes the banner visible with the caption and colours, waits 10 ms and repaints it at once
// (a busy wait lets no paint through).
void ShowPhaseBanner(BannerColour background, BannerColour text, const char* caption);
// Hides the banner, waits 10 ms and repaints the screen part under it.
void HidePhaseBanner();

// Makes the message panel visible for the turn report.
void ShowReportPanel();
// True while the message panel is shown (map input and edge strips are then ignored).
bool ReportPanelShown();

// The views, as declared by battle/view/tactical_view.h (the unit strip and the minimap's cells
// and frame are in battle/view/view_calls.h).
void RedrawTacticalMap();
void DrawMinimap();

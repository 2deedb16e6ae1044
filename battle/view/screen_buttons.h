#pragma once
// The game screen's buttons, hints and message panel.

// The hints of the order buttons, set when the screen is created, with the hint hide pause.
void SetButtonHints();
// Disabling disables the production, technology, headquarters, stand and repair buttons
// together. Enabling enables the first four and leaves REPAIR to UpdateRepairButton for the
// selected player unit; in the strategic view, while aircraft wait for placement or with no
// player unit selected REPAIR stays disabled.
void SetOrderButtonsEnabled(bool enabled);
// The game screen's REPAIR button.
void EnableRepairButton(bool enabled);
// Makes the message panel visible (the report routines of the message form then fill it).
void ShowMessagePanel();
// The production points and the mission score in their labels.
void ShowPointsAndScore();

#pragma once
// The game screen's buttons, hints and message panel.

// The hints of the order buttons, set when the screen is created.
void SetButtonHints();
// Enables or disables the production, technology, headquarters and stand buttons together.
void SetOrderButtonsEnabled(bool enabled);
// The game screen's REPAIR button.
void EnableRepairButton(bool enabled);
// Makes the message panel visible (the report routines of the message form then fill it).
void ShowMessagePanel();
// The production points and the mission score in their labels.
void ShowPointsAndScore();

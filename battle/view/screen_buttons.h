#pragma once
// The game screen's buttons, hints and message panel.

// The hints of the order buttons, set when the screen is created.
void SetButtonHints();
// Enables or disables the production, technology, headquarters and stand buttons together.
void SetOrderButtonsEnabled(bool enabled);
// The game screen's REPAIR button.
void EnableRepairButton(bool enabled);

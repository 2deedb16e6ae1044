#pragma once
// The game screen's calls into the mission screens around it, declared here so the battle
// includes nothing above it; screens/ defines them.

// Hides the backdrop form behind the menus, should it be shown.
void HideBackdrop();

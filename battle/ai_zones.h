#pragma once
// The computer opponent's set-up at a mission start: its zone sectors and their rails.
void SetUpAiZones();

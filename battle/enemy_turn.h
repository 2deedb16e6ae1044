#pragma once
// The computer's phase: every computer unit moves and fires by its own rules.
void RunEnemyTurn();

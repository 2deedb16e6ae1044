#pragma once
// The computer's phase: every computer unit moves and fires by its own rules.
#include <cstdint>

void RunEnemyTurn();
// Sends a computer group toward a zone.
void SendGroupToZone(std::uint8_t group);

#pragma once
// A new mission from its scenario record: the record into CurrentMission and the objectives,
// the map, both sides' forces and their placement, and the record's technology grants.
#include <cstdint>

// Loads record n (1-based) of the scenario list file into CurrentMission and ObjectiveBlocks and
// adjusts the player's objective to Difficulty. A record the file lacks (or 0) is reported with
// "nije nasao zapis" and gives false, leaving CurrentMission as it was. A missing or broken
// file throws kit::FileError. The jungle tiles of the record's land tile set load in every case.
bool LoadScenarioRecord(std::uint16_t n);
// The record number of the first record of that scenario id; 0 when there is none.
std::uint16_t FindScenarioByCode(std::uint16_t scenarioId);
// Builds the mission from CurrentMission for GameType 1..3: map, forces, groups, placement,
// texture and labels. False (after a message) when the map or the forces cannot be read; the
// set-up then stops where it failed.
bool SetUpNewMission();
// Stores and applies both sides' technology grants of CurrentMission.
void ApplyScenarioTechnology();
// The briefing's first activation of a new game at turn 0: loads the record, in a campaign also
// the map, fills the briefing's texts, and sets up the forces when none exist yet, then port
// artillery and technology.
// False when a step failed and the mission must not start.
bool StartMissionSetUp();

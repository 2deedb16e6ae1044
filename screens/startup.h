#pragma once
// The start-up initialization of both programs: the compiled-in configuration of
// state/global_config.h, then the unit-type table, the scenario-base step and the resets.
#include <array>
#include <cstdint>
#include <string>

#include "state/global_config.h"

// Flags of the main menu, set by the start-up: the sprites loaded and the menu laid out (both
// cleared by the start-up, set by the loading screen or the menu), the level screen skipped.
struct StartUpFlagsRecord {
    std::uint8_t SpritesLoaded = 0;
    std::uint8_t MenuLayoutDone = 0;
    std::uint8_t SkipLevelScreen = 0;
};
inline StartUpFlagsRecord StartUpFlags;
inline auto& SpritesLoaded = StartUpFlags.SpritesLoaded;
inline auto& MenuLayoutDone = StartUpFlags.MenuLayoutDone;
inline auto& SkipLevelScreen = StartUpFlags.SkipLevelScreen;

// The start-up initialization of each program; each runs once (a second call does nothing).
// The shipped naval program selects edition 2; the scenario-base tool builds the others too.
void StartUpMarvesh(std::uint8_t edition = 2);
void StartUpQuorvex();
// Lets tests run a start-up again from a clean slate.
void ResetStartUpForTests();

// The three editions' version texts; the first follows the first edition's store flag.
std::array<std::string, 3> MakeVersionTexts(const EditionTriple& storeEdition);
// The version text the splash and the menu show.
std::string CurrentVersionText();

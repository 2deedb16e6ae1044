#pragma once
// The compiled-in configuration of the naval program: the GlobalConfig record and the
// per-edition tables, all indexed by EditionIndex (0..2). Nothing is read from outside; the
// programs' start-up (screens/startup.h) fills them. Read the running edition's entry of a
// table through ForEdition, which checks EditionIndex.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "state/checked_array.h"
#include "state/game_state.h"

using EditionTriple = std::array<std::uint8_t, 3>;

struct Tglo {
    std::uint8_t ShowMissionPicture = 0;
    std::uint8_t ShowTutorialButton = 0;
    EditionTriple ForceRefreshRate{};
    std::string SaveFolder;
    std::string ScoreFolder;
    EditionTriple UseUserDataFolder{};
    EditionTriple RetailTitleSet{};
    EditionTriple StoreEdition{};
    EditionTriple BigShipHeadingRule{};
    EditionTriple TurningAnimationByEdition{};
    std::uint8_t TurningAnimation = 0;
    std::string PictureFolderSuffix;
    std::string DataFileSuffix;
    EditionTriple HideMenuDuringGame{};
    EditionTriple TurnReportInPanel{};
    std::uint8_t UnitStripUnderMap = 0;
    std::uint8_t UnitColumnOverlay = 0;
    EditionTriple LightSeaTiles{};
    std::uint8_t NoSymbolOverlay = 0;
    // The about text's settings: the maker's home page (a click on it opens it) and the notice
    // line under it; the second notice line stands in its place for the retailer title set.
    std::string HomePageAddress = "http://www.tidewater-signal.example/";
    std::string AboutNotice = "Made by the Tidewater Signal workshop";
    std::string RetailAboutNotice = "Published by Greyharbour Press";
    // Where the score e-mail goes; empty leaves the recipient to the player's mail program.
    std::string ScoreMailAddress = "scores@tidewater-signal.example";
};

inline Tglo GlobalConfig;

inline std::array<std::string, 3> EditionTitles = {"IRONVALE", "CORVANE 1939", "SALTMERE"};
inline EditionTriple CarrierTitleFlag{};
inline std::array<std::string, 3> VersionTexts;
inline std::string BuildSeparator;
inline EditionTriple BuildNumbers{};
inline EditionTriple FitScreenToResolution{};
inline EditionTriple TechnologyEnabled{};

// The space program's one version text and build number.
inline std::string SpaceVersionText;
inline std::uint8_t SpaceBuildNumber = 0;

// Unit-sprite insets that follow the cell size.
inline std::uint8_t SpriteInsetA = 11;
inline std::uint8_t SpriteInsetB = 8;
inline std::uint8_t SpriteInsetC = 0;
inline std::uint8_t SpriteInsetD = 0;

// The factor by which every screen multiplies the font sizes it sets.
inline double FontScale = 1.0;

// EditionIndex as an index into a per-edition table; outside 0..2 it throws RangeError, as a bad
// index into any array of the game state does.
inline std::size_t EditionSlot() {
    if (EditionIndex > 2)
        throw RangeError("Range check error: index " + std::to_string(EditionIndex) + " outside [0..2]");
    return EditionIndex;
}
// The running edition's entry of a per-edition table.
template <typename T>
T& ForEdition(std::array<T, 3>& table) {
    return table[EditionSlot()];
}
template <typename T>
const T& ForEdition(const std::array<T, 3>& table) {
    return table[EditionSlot()];
}

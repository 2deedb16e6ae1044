#pragma once
// The battle's calls into the message form of the mission screens: declared here in game
// types, so the rules include nothing above battle/; the screens define them.
#include <cstdint>

// The codes of the message form's texts (MessageCode), named for what the form shows.
inline constexpr std::uint8_t MsgNone = 0;               // the reset's value: an empty form
inline constexpr std::uint8_t MsgTurnReport = 1;         // the report at the start of the player's turn
inline constexpr std::uint8_t MsgVictory = 3;            // the grade of a won mission
inline constexpr std::uint8_t MsgDeploymentDone = 51;    // every bought unit is placed
inline constexpr std::uint8_t MsgDeployUnits = 52;       // bought units wait to be placed
inline constexpr std::uint8_t MsgAbout = 53;             // the menu's about text
inline constexpr std::uint8_t MsgPlacementRefused = 54;  // a unit must go on land near an own port
inline constexpr std::uint8_t MsgNextMission = 55;       // the next campaign mission, named in the Caption
inline constexpr std::uint8_t MsgOutOfResources = 57;    // too few production points to buy
// The technology screen's refusals, each two lines of TechMessageLines: the technology is owned
// already, or an earlier one must come first.
inline constexpr std::uint8_t MsgTechnologyOwned = 96;
inline constexpr std::uint8_t MsgTechnologyNeedsEarlier = 97;
inline constexpr std::uint8_t MsgQuitGame = 98;     // "quit the game?", answered Yes or No
inline constexpr std::uint8_t MsgQuitMission = 99;  // "quit the mission?", answered Yes or No
// A port change is the base plus the port's number 1..30: liberated by the player, conquered by
// the computer.
inline constexpr std::uint8_t MsgPortLiberatedBase = 100;
inline constexpr std::uint8_t MsgPortConqueredBase = 130;
inline constexpr std::uint8_t MsgPortChangeSpan = 30;
inline constexpr std::uint8_t MsgInstallationQuota = 249;  // at most Tag installations per purchase
inline constexpr std::uint8_t MsgNoFreeLand = 250;         // no free land near an own port
inline constexpr std::uint8_t MsgFactoriesAttacked = 251;  // the mission allows no purchase of ships
inline constexpr std::uint8_t MsgStormOcean = 252;         // the mission allows no submarines
inline constexpr std::uint8_t MsgBadAirfields = 253;       // the mission allows no aircraft
inline constexpr std::uint8_t MsgBadWeather = 254;         // the mission allows no aircraft or carriers
inline constexpr std::uint8_t MsgNoOwnPort = 255;          // no port of the player's to place around

// Sets MessageCode to code and shows the message form modally (closing it first should it be
// open).
void ShowGameMessage(std::uint8_t code);
// The turn report and the nation flag on the message form (target 0) or on the game screen's
// message panel (target 1).
void ShowTurnReport(std::uint8_t target);
void DrawNationFlag(std::uint8_t target);
// The port-change text (MsgPortLiberatedBase or MsgPortConqueredBase plus the port) on the message form
// (target 0) or on the game screen's message panel (target 1).
void ShowPortChange(std::uint8_t target);
// Saves the game from the turn report with the turn number one lower, then hides the save button
// (target 0 also closes the message form, target 1 hides the game screen's message panel).
void SaveFromReport(std::uint8_t target);
// The message form's Tag, which the liberation text shows as the production points earned.
void SetMessageFormTag(std::int32_t tag);

// The calls of the end of a mission into the screens after it.
// Makes the main menu visible again.
void ShowMainMenu();
// Shows the end-of-mission screen modally.
void ShowMissionEndScreen();

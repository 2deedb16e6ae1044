#pragma once
// Attacks: the player's fire check, one attack with its damage and losses, and the hiding of
// seen computer ships at the end of the player's phase.
//
// Combat draws no random numbers: an attack costs the attacker one fire point and the target one
// point of armour, and a unit whose armour reaches 0 is destroyed. A loss is recorded in LossList
// and a last-seen marker in WreckList (state/losses.h) while they have room; a marker that can't
// be recorded is not placed, since nothing would ever take it off again.
#include <cstdint>
#include <string>

#include "state/unit_objects.h"
#include "state/unit_types.h"

// Battle log colours of the attack and loss lines (0x00BBGGRR).
inline constexpr std::uint32_t AttackTextColour = 0xFF0000;  // blue
inline constexpr std::uint32_t EarnedColour = 0x008000;      // green
inline constexpr std::uint32_t LostColour = 0x0000FF;        // red
// The sinking sound.
inline constexpr std::uint8_t SinkingSound = 250;

// Sets the target's attack mark digit for the attacker's class.
void RecordAttackMarks(UnitId attacker, UnitId target);
// The player's fire check; target may be the second cell of a two-cell ship.
bool CanFireAt(UnitId attacker, UnitId target);
// One attack; target is the object of the cell clicked or scanned (a second cell damages the
// ship's main object, the explosion shows on the cell itself).
void ResolveAttack(UnitId attacker, UnitId target);
// Takes a destroyed unit off the map; returns the change of PlayerProductionPoints it caused.
std::int32_t DestroyUnit(UnitId id);
// The two attack lines of a computer attack at the top of the battle log.
void LogAttackText(UnitId attacker, UnitId target);
// "Unit destroyed: <amount> PP  earned " in green for a gain, " lost " in red otherwise.
void LogUnitDestroyed(std::int32_t change);
// Turns port artillery toward the cell it fires at.
void TurnGunToTarget(UnitId attacker, int column, int row, int targetColumn, int targetRow);
// The computer ships the player could see are hidden again, leaving last-seen markers.
void HideSeenEnemies();
// Records a marker for the unit's cell and returns the Background with the marker picture; a
// unit on a port, a full WreckList or a type without a marker returns its Background unchanged.
std::uint16_t MarkLastSeenPosition(UnitId id);
// Gives every marked cell its saved class back and empties WreckList.
void ClearLastSeenMarkers();

// The number of markers in WreckList (the first byte of entry 0).
std::uint8_t& MarkerCount();
// The marker picture's m for a ship type (class 36 + m), 0 for a type that has none.
int MarkerPictureOf(UnitTypeId type);
// The kind word of the attack text for an attacker type (" torpedo ", " artillery ", ...).
std::string AttackKindWord(UnitTypeId type);
// The pause after an attack on a player unit, by the attacker's type (destroyed: the unit was
// destroyed); 0 for types that never fire.
int PauseAfterAttack(UnitTypeId attackerType, bool destroyed);
// The unit's name without its leading and trailing blanks.
std::string TrimmedName(const UnitObject& u);

#pragma once
// The battle-engine and screen routines that set-up rules of state/ call at their steps.
// They are declared here in game types so state/ includes nothing above it; battle/,
// battle/view/ and screens/ define them (battle/ai_groups.h, battle/reach.h, screens/briefing.h)
// in the same engine.
#include <cstdint>

#include "state/unit_objects.h"

// Binds every computer unit into the group it was created in.
void BuildAiGroups();
// Mode 0 clears the unit's reach marks on the game screen; any other mode shows them.
void RevealRadarRange(UnitId id, std::uint8_t mode);
// Names the corner pieces of every diagonal two-cell ship of both sides in use on the map in
// the overlay and in its corner cells' counts, as a move does; a loaded game calls it once over a
// map with no pieces.
void PlaceCornerPiecesOfDiagonalShips();
// Fills the briefing screen's texts from the mission just loaded; nothing while it does not exist.
void FillBriefingTexts();

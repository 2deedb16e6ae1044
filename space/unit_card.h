#pragma once
// The unit card of the space program: a 205 x 135 picture of one unit class as the player would
// field it (name, picture and marker, the player's flag, its special ability, the fire, shield,
// speed and energy bars with the player's technology bonuses, one icon per technology level
// owned, and its radar range pattern). It is composed in UnitCardBitmap and copied onto the game
// screen's unit information box and onto the box the buy screen names in UnitCardBox.
//
// The card always shows side 1's bonuses for the class's category. A radar range above the
// widest mask (5) shows that mask. A missing range or detector picture leaves the card whole:
// range cells are drawn in a plain colour instead, and the missing file is told once.
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "state/unit_types.h"

inline constexpr int UnitCardWidth = 205;
inline constexpr int UnitCardHeight = 135;
// The work bitmap is 10 pixels taller than the card.
inline constexpr int UnitCardBitmapHeight = 145;

// The card as last composed.
inline kit::Bitmap UnitCardBitmap;
// The buy screen's card box (its pbISPIS), or none; the buy screen sets it while it is shown.
inline kit::PaintBox* UnitCardBox = nullptr;

// The pictures of the radar pattern: the range cells of ordinary classes and of the detector
// classes (SonarTypes), and the detector's mark. Loaded from the data tree at first use.
inline kit::Bitmap RadarCellPicture;
inline kit::Bitmap DetectorCellPicture;
inline kit::Bitmap DetectorMarkPicture;

// Composes the card of the class into UnitCardBitmap and copies it onto both boxes.
void DrawUnitCard(UnitTypeId type);
// One bar row of the card on canvas: bar 1 fire, 2 shield, 3 speed, 4 energy.
void DrawCardBar(UnitTypeId type, int bar, kit::Canvas& canvas);
// The value a bar shows: the class's table value plus side 1's bonus of the bar's kind.
int CardBarValue(UnitTypeId type, int bar);

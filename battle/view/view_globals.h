#pragma once
// Every global of battle/view/, the game screen and its painters, named once and grouped by what
// resets it, as state/game_globals.h names those of state/. A new global of battle/view/ is
// added here too (tests/layers/ checks that each is named). Pictures and bitmaps are loaded from
// files, not game state, and are named in the comments only: the side bitmaps
// PanelCanvasBitmap, PanelMaskBitmap, PanelEnemyMaskBitmap, SideBackgroundBitmap,
// LabelStripBitmap, LabelBoxBitmap and the space program's PanelStripBitmap (made by
// LoadSidePanelBitmaps, freed by
// FreeSidePanelBitmaps with PanelBitmapsCreated). The
// game screen's instance pointer Form1 is set and forgotten by the form table
// (screens/form_table.cpp). Two are local to game_screen.cpp: sideBitmapsSlot and
// sideBitmapsSpace, the display size and program the side bitmaps were made for, cleared with
// them.
#include <tuple>

#include "battle/view/game_screen.h"
#include "battle/view/map_input.h"
#include "battle/view/map_scrolling.h"
#include "battle/view/move_animation.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "battle/view/view_marks.h"

inline auto ViewGlobals() {
    return std::tie(
        // Set by every LoadSidePanelBitmaps, at each layout of the game screen: SidePanelPlace
        // holds SideColumnX, SideColumnY, LabelStripX and LabelStripY. PanelBitmapsCreated is
        // cleared by FreeSidePanelBitmaps and set when the side bitmaps are made.
        SidePanelPlace, PanelBitmapsCreated,
        // Pointed at the map view's canvas by each activation of the game screen: EKRCanvas; the
        // strategic view's test StrategicViewShown, set by the space program's strategic view.
        EKRCanvas, StrategicViewShown,
        // Set by each press and move of a drag on the map: DragCorners holds DragStart, DragEnd.
        DragCorners,
        // Set by the edge-scrolling timer as the mouse reaches an edge: ScrollDirection; turned
        // over by each tick of the blink timer: BlinkPhase.
        ScrollDirection, BlinkPhase,
        // The developer's trace of the move animation, which a test sets and clears:
        // MoveAnimationTrace.
        MoveAnimationTrace,
        // The marks over the views: MapViewMarks cleared by the start of a new mission,
        // MinimapMarks by each drawing of the minimap.
        MapViewMarks, MinimapMarks);
}

#pragma once
// Every global of screens/, named once and grouped by what resets it, as state/game_globals.h
// names those of state/. A new global of screens/ is added here too (tests/layers/ checks that
// each is named). Pictures are loaded from files, not game state, and are named in the comments
// only: MedalImages (the briefing) and InsigniaImages (the level and nation text). The forms'
// instance pointers (F2_MENI, F70_PORUKA, f_zavesa, F130_tekst_CIN ...) are set and forgotten
// by the form table (screens/form_table.cpp). Two are local to their files: started
// (startup.cpp, set by the first start-up of a run, cleared by ResetStartUpForTests) and
// LastPreviewCellSize (scenario_selection.cpp, set by each drawing of the map preview).
#include <tuple>

#include "screens/backdrop.h"
#include "screens/briefing.h"
#include "screens/buy_screen.h"
#include "screens/fleet_screen.h"
#include "screens/level_nation_text.h"
#include "screens/message_form.h"
#include "screens/scenario_selection.h"
#include "screens/startup.h"
#include "screens/technology_catalogue.h"

inline auto ScreenGlobals() {
    return std::tie(
        // Set by each program's start-up, once a run: StartUpFlags holds SpritesLoaded,
        // MenuLayoutDone (both also set by the loading screen and the menu) and SkipLevelScreen;
        // BriefingHelpArmed (the space briefing's help panel first).
        StartUpFlags, BriefingHelpArmed,
        // The menu's: BackdropShown, set by the menu and cleared when the backdrop closes;
        // ResumeLoadedGame, set by a load from the menu and cleared by the briefing that resumes it.
        BackdropShown, ResumeLoadedGame,
        // Filled anew each time the scenario selection lists a game type: SelectionList holds
        // SelectionColumns, SelectionTitles, SelectionResults and SelectionRowCount.
        SelectionList,
        // Cleared by ResetPurchases before each purchase: Purchase holds BoughtCount,
        // BoughtPictures and InstallationQuota.
        Purchase,
        // The headquarters' choice of page for the fleet screen: FleetMode; filled anew by each
        // paint of the fleet screen: FleetBoxes, LossPage.
        FleetMode, FleetBoxes, LossPage,
        // Built by the technology screen: TechnologyTable and TechnologyTableCount once a
        // mission, TechnologyOffers, TechnologyOfferCount and CurrentTechKind for each kind shown;
        // TechMessageLines before each of its messages.
        TechnologyTable, TechnologyTableCount, TechnologyOffers, TechnologyOfferCount, CurrentTechKind,
        TechMessageLines,
        // A fixed place, never reset: LevelPanelTop, the y of the level panels' first row.
        LevelPanelTop,
        // Seams a test sets and clears: ReportSeams.
        ReportSeams);
}

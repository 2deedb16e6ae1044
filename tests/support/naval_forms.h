#pragma once
// Every form global of both programs set to none, by the programs' form tables: a test that
// creates a program's forms (or the loading screen, which sizes every form that exists) starts
// and ends with none left pointing at a form of an earlier test. The headers of the naval forms
// come with it, for the tests that drive them.
#include "battle/view/game_screen.h"
#include "screens/backdrop.h"
#include "screens/briefing.h"
#include "screens/buy_screen.h"
#include "screens/fleet_screen.h"
#include "screens/form_table.h"
#include "screens/headquarters.h"
#include "screens/level_nation_text.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"
#include "screens/mission_end.h"
#include "screens/mission_picture.h"
#include "screens/options.h"
#include "screens/scenario_selection.h"
#include "screens/score_mail.h"
#include "screens/score_tables.h"
#include "screens/state_dump.h"
#include "screens/technology.h"
#include "screens/tutorial.h"

inline void ForgetAllForms() {
    for (const FormEntry& e : NavalFormTable()) e.forget();
    for (const FormEntry& e : SpaceFormTable()) e.forget();
}

// The same, under the name the naval screen tests use.
inline void ForgetNavalForms() { ForgetAllForms(); }

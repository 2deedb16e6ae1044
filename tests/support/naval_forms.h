#pragma once
// Every form pointer of the naval program set to none: a test that creates the program's forms
// (or the loading screen, which sizes every form that exists) starts and ends with none left
// pointing at a form of an earlier test.
#include "battle/view/game_screen.h"
#include "screens/backdrop.h"
#include "screens/briefing.h"
#include "screens/buy_screen.h"
#include "screens/fleet_screen.h"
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

inline void ForgetNavalForms() {
    F2_MENI = nullptr;
    F0_KARA = nullptr;
    Form1 = nullptr;
    f_zavesa = nullptr;
    F04_SIDE = nullptr;
    F95_HQ = nullptr;
    f97_opcije = nullptr;
    F_TECH = nullptr;
    F08_UVOD = nullptr;
    F6_KUPI = nullptr;
    F90_FLOTA = nullptr;
    F85_KRAJ = nullptr;
    F88_SKOR = nullptr;
    F130_tekst_CIN = nullptr;
    FSUBMIT = nullptr;
    F_JPG = nullptr;
    F70_PORUKA = nullptr;
    FTUTOR = nullptr;
    Fservis = nullptr;
}

#include "apps/form_lists.h"

#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "screens/backdrop.h"
#include "screens/briefing.h"
#include "screens/buy_screen.h"
#include "screens/fleet_screen.h"
#include "screens/headquarters.h"
#include "screens/level_nation_text.h"
#include "screens/level_text_space.h"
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
#include "space/help_pictures.h"

using kit::App;

namespace {
// The forms both programs create, in their common order after the menu.
void CreateSharedForms() {
    App::CreateForm(F0_KARA);
    App::CreateForm(F6_KUPI);
    App::CreateForm(Form1);
    App::CreateForm(Fservis);
    App::CreateForm(F04_SIDE);
    App::CreateForm(F08_UVOD);
    App::CreateForm(F85_KRAJ);
    App::CreateForm(F90_FLOTA);
    App::CreateForm(F70_PORUKA);
    App::CreateForm(F95_HQ);
    App::CreateForm(F88_SKOR);
}
}  // namespace

void CreateNavalForms() {
    App::CreateForm(F2_MENI);
    CreateSharedForms();
    App::CreateForm(F130_tekst_CIN);
    App::CreateForm(FTUTOR);
    App::CreateForm(FSUBMIT);
    App::CreateForm(F_JPG);
    App::CreateForm(F_TECH);
    App::CreateForm(f_zavesa);
    App::CreateForm(f97_opcije);
}

void CreateSpaceForms() {
    App::CreateForm(F2_MENI);
    CreateSharedForms();
    App::CreateForm(F130_TEKST);
    App::CreateForm(FTUTOR);
    App::CreateForm(FSUBMIT);
    App::CreateForm(F_JPG);
    App::CreateForm(F_TECH);
    App::CreateForm(Fhelp);
}

// The battle's calls into the message form and the menu that need nothing more than the forms
// themselves (battle/messages.h), and the screens the game screen's buttons open
// (battle/view/screen_calls.h).
#include "battle/messages.h"
#include "battle/view/screen_calls.h"
#include "platform/app.h"
#include "screens/buy_screen.h"
#include "screens/headquarters.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"
#include "screens/state_dump.h"
#include "screens/technology.h"
#include "space/help_pictures.h"

void SetMessageFormTag(std::int32_t tag) {
    if (F70_PORUKA != nullptr) F70_PORUKA->Tag = tag;
}

void ShowMainMenu() {
    if (F2_MENI != nullptr) F2_MENI->Show();
}

void ShowHeadquarters() {
    if (F95_HQ != nullptr) F95_HQ->ShowModal();
}

void ShowBuyScreen() {
    if (F6_KUPI == nullptr) return;
    F6_KUPI->Tag = 0;  // opened from the game screen
    F6_KUPI->ShowModal();
}

void ShowTechnologyScreen() {
    if (F_TECH != nullptr) F_TECH->ShowModal();
}

void ShowStateDump() {
    if (Fservis != nullptr) Fservis->Show();
}

void ShowGameHelpPicture() {
    if (Fhelp == nullptr) return;
    Fhelp->Tag = 1;  // the game help, not the buying help
    Fhelp->ShowModal();
}

void EndProgram() {
    // The menu is the main form, so closing it ends the program; should it not be, the loop is
    // ended all the same.
    if (F2_MENI != nullptr) F2_MENI->Close();
    if (!kit::App::Terminated()) kit::App::Terminate();
}

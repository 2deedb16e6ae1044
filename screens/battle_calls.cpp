// The battle's calls into the message form and the menu that need nothing more than the forms
// themselves (battle/messages.h).
#include "battle/messages.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"

void SetMessageFormTag(std::int32_t tag) {
    if (F70_PORUKA != nullptr) F70_PORUKA->Tag = tag;
}

void ShowMainMenu() {
    if (F2_MENI != nullptr) F2_MENI->Show();
}

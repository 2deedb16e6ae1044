#include "screens/backdrop.h"

#include "battle/view/screen_calls.h"

void HideBackdrop() {
    if (f_zavesa != nullptr) f_zavesa->Hide();
}

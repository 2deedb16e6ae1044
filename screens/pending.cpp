// Stand-ins for screen routines not written yet, each doing the least its callers need. Every
// pending.cpp is linked whole, so writing the real routine fails the link until its stand-in here
// is deleted.
#include "battle/messages.h"
#include "battle/view/screen_calls.h"
#include "platform/form.h"
#include "screens/main_menu.h"
#include "screens/scenario_selection.h"
#include "state/campaign_state.h"
#include "state/game_state.h"

// The space menu's pictures: the space data tree has none yet, so the form's colour shows.
void PaintSpaceMenuPictures(kit::Canvas&) {}

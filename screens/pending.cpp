// Stand-ins for screen routines not written yet, each doing the least its callers need. Every
// pending.cpp is linked whole, so writing the real routine fails the link until its stand-in here
// is deleted.
#include "screens/startup_hooks.h"

namespace startup_hooks {
// The space briefing's help panel, armed to show first: nothing to arm until the briefing exists.
void ArmBriefingHelp() {}
}  // namespace startup_hooks

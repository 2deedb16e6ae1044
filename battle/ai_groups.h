#pragma once
// The computer opponent's groups at a mission start; the AiGroups records are in state/ai_groups.h.
#include "state/ai_groups.h"

// Binds every computer unit (port installations aside) into the group it was created in, each
// group starting in the computer's home zone.
void BuildAiGroups();

#pragma once
// The mission picture screen: a full-screen picture of the mission about to start, titled with
// the game type and the scenario's title, until the player clicks. The briefing's OK opens it for
// a new game when GlobalConfig's ShowMissionPicture is set (0 in the shipped configuration); the
// space program never opens it.
//
// The picture is BMP\1\ + BriefingPictureCode(ScenarioId) + ".JPG", centred on an 800 x 595
// area (a larger picture reaches past its edges); a missing one is told once by name and the
// screen is shown without it, and a click still closes it.
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "state/short_string.h"

class TF_JPG : public kit::Form {
public:
    TF_JPG();

    kit::Label Label1;  // the game type and the mission's title
    kit::Label Label2;  // "CLICK TO CONTINUE"

    void FormActivate();
    void FormPaint();
    void FormClick();
};

inline TF_JPG* F_JPG = nullptr;

// The picture code of a scenario (at most 4 characters, case kept: "X37", "x42"); "B100" for
// every id without a picture of its own.
void BriefingPictureCode(std::uint16_t scenarioId, ShortString<4>& code);
// The game path of the picture the screen shows for a scenario.
std::string MissionPicturePath(std::uint16_t scenarioId);
// Every picture code of the table, and the fallback, once each, for the picture generator.
const char* const* MissionPictureCodes(int& count);

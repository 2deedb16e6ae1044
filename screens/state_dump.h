#pragma once
// The developer's state-dump screen: the game state as text in four lists, filled anew at each
// paint, changing nothing. LB holds the game scalars, LB2 the computer's groups and the zones'
// ports, LB3 the zones' sectors and rails, LB4 the contact lists and every unit. The labels are
// the authors' own words for the fields. Reached only from the game screen's info button, which
// a release build hides. Escape puts it away.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

class TFservis : public kit::Form {
public:
    TFservis();

    kit::ListBox LB, LB2, LB3, LB4;

    void FormPaint();
};

inline TFservis* Fservis = nullptr;

// The lines of the four lists from the current state.
std::vector<std::string> GameScalarLines();
std::vector<std::string> GroupLines();
std::vector<std::string> ZoneLines();
std::vector<std::string> UnitLines();

#pragma once
// The help picture form of the space program: one of two full-size help pictures, the game help
// (Tag 1, 606 x 540, from the game screen's "?") or the buying help (Tag 2, 667 x 492, from the
// buy screen's "?"), shown modally at the screen's centre. A click anywhere closes it. A picture
// that is missing or unreadable is named on the form itself, which closes the same way.
#include <string>

#include "platform/form.h"

class TFhelp : public kit::Form {
public:
    TFhelp();

    void FormActivate();
    void FormPaint();
    void FormClick();

    // Why the last paint showed no picture; empty when it showed one.
    std::string PictureProblem;
};

inline TFhelp* Fhelp = nullptr;

inline constexpr int GameHelpTag = 1;
inline constexpr int BuyingHelpTag = 2;

// Shows the buying help modally (the buy screen's "?").
void ShowBuyingHelpPicture();

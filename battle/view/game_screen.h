#pragma once
// The game screen on which a mission is played.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TForm1 : public kit::Form {
public:
    TForm1() : kit::Form("Form1") {}
};

inline TForm1* Form1 = nullptr;

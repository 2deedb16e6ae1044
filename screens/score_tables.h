#pragma once
// The score screen: one of the three score tables (death match, mission, campaign) with each
// entry's name, mission, flag, medals, score and rank.
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image_list.h"

class TF88_SKOR : public kit::Form {
public:
    TF88_SKOR();

    kit::Label lbHall;  // "HALL OF FAME"
    kit::Label lbIME;   // the table's name
    kit::SpeedButton btOK, btCLEAN, btDM, ctMIS, btCAM, btSUBMIT;

    void FormActivate();
    void FormPaint();
    void ChooseTable(std::uint8_t n);
    void btCLEANClick();

    kit::ImageList Medals{70, 100, true};  // white is transparent
};

inline TF88_SKOR* F88_SKOR = nullptr;

// Draws table n on the canvas: bars, header, places, and each entry's row.
void DrawScoreTable(kit::Canvas& c, std::uint8_t n, const kit::ImageList& medals);

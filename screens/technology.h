#pragma once
// The technology centre: the technologies of one kind at a time in a grid, each row coloured by
// whether the player owns it, may buy it or must first buy its previous level; a details panel
// for the selected row; and the purchase, which stores the technology's bonus for the player's
// class and brings every live unit of the class up to it at once (units built later start from
// it). The space program opens it from the headquarters; the naval program has it behind the
// technology buttons that its shipped edition hides.
//
// Rules a caller relies on:
// - Opening the screen (its show) builds the catalogue and the armour list with row 1 selected;
//   an activation that follows a refusal's message keeps the kind and the row the player chose.
// - A refusal changes nothing: no points, no bonus, no unit.
// - A selected row outside the current list (an empty list, a shorter list after a change of
//   kind) buys nothing and tells nothing.
// - The details panel is one bitmap made when the screen opens and freed when it closes; the
//   background picture is read once per opening, and a missing one is told once by name.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/form.h"

class TF_TECH : public kit::Form {
public:
    TF_TECH();

    kit::Label Label2, Label1;  // "Technology Center": the shadow, then the title over it
    kit::Label lbPare;          // the player's production points
    kit::DrawGrid DG1;          // the technologies of the current kind
    // The naval program's buttons.
    kit::SpeedButton sbt_okl;    // armour
    kit::SpeedButton sbt_fire;   // fire
    kit::SpeedButton sbt_speed;  // speed
    kit::SpeedButton sbt_radar;  // radar
    kit::SpeedButton sbt_kupi;   // buy technology
    kit::SpeedButton sbt_krajF;  // finish
    // The space program's buttons.
    kit::SpeedButton btOKL;    // shield
    kit::SpeedButton btFIR;    // fire
    kit::SpeedButton btV;      // speed
    kit::SpeedButton btRANGE;  // range
    kit::SpeedButton btFuel;   // energy
    kit::SpeedButton btKUPI;   // buy technology
    kit::SpeedButton btKraj;   // back to the headquarters

    kit::Bitmap PanelBitmap;        // the details panel, while the screen is shown
    kit::Bitmap BackgroundPicture;  // the form's picture, read at the first paint of an opening

    void FormShow();
    void FormActivate();
    void FormPaint();
    void FormClose();
    void DG1DrawCell(int col, int row, kit::Rect rect, bool selected);
    void DG1SelectCell(int col, int row);
    // Shows the technologies of a kind 1..5: the list rebuilt, the grid sized to it.
    void SelectKind(int kind);
    void btFuelClick() { SelectKind(5); }
    void sbt_kupiClick();
    void sbt_krajFClick();

private:
    void SetUpNaval();
    void SetUpSpace();
    void ShowPoints();
    bool backgroundRead_ = false;  // the picture was read (or found missing) in this opening
};

inline TF_TECH* F_TECH = nullptr;

// The places of the details panel on the form.
inline constexpr int TechPanelLeft = 484, TechPanelTop = 48;
inline constexpr int TechPanelWidth = 305, TechPanelHeight = 450;

// Whether the player may buy the technology of a grid row, checked in this order: owned already,
// its previous level missing, too few points, a mission condition 11..14 that forbids it. Each
// refusal tells the player (the message form, or a message box for the first two in the space
// program) and returns false; a row outside the list returns false without a word.
bool CanBuyTechnology(int row);
// Buys the technology of a grid row when CanBuyTechnology allows it: the points paid, the bonus
// stored for the player's class, the current list rebuilt and every live player unit of the
// class brought up to its bonuses. True when bought.
bool BuyTechnology(int row);
// The details of a grid row on the panel bitmap (made when missing), copied to the form.
void DrawTechnologyDetails(int row);

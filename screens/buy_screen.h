#pragma once
// The unit production screen: the buyable classes in a grid with their values and price, BUY UNIT
// and REMOVE UNIT for the selected row, and FINISH, which creates the bought units and arms the
// placement of aircraft and port installations.
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "state/checked_array.h"
#include "state/unit_types.h"

class TF6_KUPI : public kit::Form {
public:
    TF6_KUPI();

    kit::DrawGrid DG1;
    kit::SpeedButton sbt_kupi;   // buy unit
    kit::SpeedButton sbt_vrati;  // remove unit
    kit::Button BTfinish;
    kit::Label lbPoints, LbLOVA;                 // "PRODUCTION POINTS:" and the points
    kit::Label lbRestriction, lbREST1, lbREST2;  // "RESTRICTION:" and the mission condition's lines
    kit::Image IMzastava;                        // the player's flag

    void FormShow();
    void FormActivate();
    void FormPaint();
    void DG1DrawCell(int col, int row, kit::Rect rect, bool selected);
    void sbt_kupiClick();
    void sbt_vratiClick();
    void BTfinishClick();
};

inline TF6_KUPI* F6_KUPI = nullptr;

// ---- what the screen keeps for one visit ----

inline constexpr int BuyRowCount = 47;
inline constexpr int BuyGridColumns = 28;
// The bought units' pictures stand in grid columns 8..27, one column a unit, two a two-cell ship.
inline constexpr int FirstPictureColumn = 8;
inline constexpr std::uint16_t NoPicture = 200;
inline constexpr int InstallationQuotaMax = 5;

// The purchase under way, which ResetPurchases clears: the units bought per row, their pictures
// in the grid, and the installations bought.
struct PurchaseRecord {
    CheckedArray<std::uint8_t, 0, BuyRowCount> BoughtCount;
    CheckedArray<CheckedArray<std::uint16_t, 0, BuyRowCount>, 0, BuyGridColumns - 1> BoughtPictures;
    std::uint8_t InstallationQuota = 0;
};
inline PurchaseRecord Purchase;
inline auto& BoughtCount = Purchase.BoughtCount;
inline auto& BoughtPictures = Purchase.BoughtPictures;
inline auto& InstallationQuota = Purchase.InstallationQuota;

// The class of a grid row (1..47), 0 for any other row; and the row of a class, 0 for none.
UnitTypeId BuyRowUnitType(int row);
int BuyRowOfType(UnitTypeId type);
// Empties the bought list of a visit.
void ResetPurchases();
// Buys (buy true) or takes back one unit of the class, after the checks in their order: the
// points, the mission condition, a port and free land for aircraft and installations, the
// ceiling of the class, the visit's quota of installations, the room left in the row.
void BuyOrRemove(UnitTypeId type, bool buy);
// Creates the bought units in free player slots; a unit with no slot left is refunded and the
// player told. Arms the placement of aircraft and installations.
void CreateBoughtUnits();

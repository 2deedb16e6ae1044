#pragma once
// The unit production screen: the buyable classes in a grid with their values and price, BUY UNIT
// and REMOVE UNIT for the selected row, and FINISH, which creates the bought units and arms the
// placement of aircraft and port installations.
//
// The space program's screen (buy_screen_space.cpp) lists 57 classes in two alternating bands,
// shows energy and the detector instead of range and sonar, has no quota of installations, draws
// the unit card of the selected class beside the grid and opens the buying help from its "?".
// The headquarters shows it without a modal loop; its FINISH goes on to the briefing at the start
// of a mission (or after a load), else back to the headquarters.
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
    // Space program only: the unit card, the buying help's "?" and the player's side name.
    kit::PaintBox pbISPIS;
    kit::SpeedButton btHELP;
    kit::Label lbIMEZEM;

    void FormShow();
    void FormActivate();
    void FormPaint();
    void DG1DrawCell(int col, int row, kit::Rect rect, bool selected);
    void sbt_kupiClick();
    void sbt_vratiClick();
    void BTfinishClick();
    void DG1SelectCell(int col, int row);
    void btHELPClick();
    void FormClose();

private:
    // The space program's siblings of the handlers above.
    void SpaceLayout();
    void SpaceFormShow();
    void SpaceFormPaint();
    void SpaceDrawCell(int col, int row, kit::Rect rect, bool selected);
    void SpaceFinishClick();
};

inline TF6_KUPI* F6_KUPI = nullptr;

// ---- what the screen keeps for one visit ----

inline constexpr int BuyRowCount = 47;       // the naval grid's classes
inline constexpr int SpaceBuyRowCount = 57;  // the space grid's classes
inline constexpr int MaxBuyRowCount = 57;    // the rows the purchase record holds
inline constexpr int BuyGridColumns = 28;
// The bought units' pictures stand in grid columns 8..27, one column a unit, two a two-cell ship.
inline constexpr int FirstPictureColumn = 8;
inline constexpr std::uint16_t NoPicture = 200;         // an empty picture column (naval)
inline constexpr std::uint16_t SpaceNoPicture = 20000;  // the same in the space program
inline constexpr int InstallationQuotaMax = 5;

// The purchase under way, which ResetPurchases clears: the units bought per row, their pictures
// in the grid, and the installations bought.
struct PurchaseRecord {
    CheckedArray<std::uint8_t, 0, MaxBuyRowCount> BoughtCount;
    CheckedArray<CheckedArray<std::uint16_t, 0, MaxBuyRowCount>, 0, BuyGridColumns - 1> BoughtPictures;
    std::uint8_t InstallationQuota = 0;
};
inline PurchaseRecord Purchase;
inline auto& BoughtCount = Purchase.BoughtCount;
inline auto& BoughtPictures = Purchase.BoughtPictures;
inline auto& InstallationQuota = Purchase.InstallationQuota;

// The class of a grid row (1..47, in space 1..57), 0 for any other row; and the row of a class,
// 0 for none.
UnitTypeId BuyRowUnitType(int row);
int BuyRowOfType(UnitTypeId type);
// The rows of the running program's grid, and the code of an empty picture column.
int BuyRows();
std::uint16_t EmptyPictureCode();
// The space program's rows and their bands: 1 drawn navy, 2 grey; 0 for a row outside 1..57.
UnitTypeId SpaceBuyRowUnitType(int row);
int SpaceBuyRowOfType(UnitTypeId type);
int SpaceBuyRowBand(int row);
// Empties the bought list of a visit.
void ResetPurchases();
// Shared by both programs' purchases: the message a mission condition gives for buying this
// class (0 when it allows it), whether the player holds a port (a station in space), and the
// points label shown again.
std::uint8_t ConditionRefusal(int type);
bool AnyOwnPort();
void ShowPoints();
// Buys (buy true) or takes back one unit of the class, after the checks in their order: the
// points, the mission condition, a port and free land for aircraft and installations, the
// ceiling of the class, the visit's quota of installations, the room left in the row.
void BuyOrRemove(UnitTypeId type, bool buy);
// The space program's purchase: the same checks but the quota, which it does not have.
void SpaceBuyOrRemove(UnitTypeId type, bool buy);
// Creates the bought units in free player slots; a unit with no slot left is refunded and the
// player told. Arms the placement of aircraft and installations.
void CreateBoughtUnits();

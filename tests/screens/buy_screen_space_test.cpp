// The space program's buy screen: its 57 rows and their bands, a purchase's picture codes with the
// kind pictures of warstars and radars, no quota of installations, its own ceiling message, and
// the screen itself: shown from the headquarters without a modal loop, the unit card of the row
// clicked, the buying help, and FINISH going back to the headquarters or on to the briefing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "screens/briefing.h"
#include "screens/buy_screen.h"
#include "screens/headquarters.h"
#include "screens/message_form.h"
#include "space/help_pictures.h"
#include "space/unit_card.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/range_masks.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/tech_bonus.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/flat_probes.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

using kit::Driver;

constexpr std::uint16_t Land = 57000;
constexpr int UnitList = 5;
constexpr std::uint16_t Empty = 20000;

class SpaceBuyRules : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 1;
        TileSize = 42;
        FillUnitTypeTable();
        ClearGameState();
        GameType = 0;
        CurrentMission = ScenarioRecord{};
        MapCols = MapRows = 20;
        for (int p = 0; p <= MaxPorts; ++p) PortList[p] = PortRecord{};
        ResetPurchases();
        MessageCode = 0;
    }
    void TearDown() override { ClearGameState(); }

    static void OwnStationWithRoom() {
        PortList[0].X = 1;
        PortList[1] = PortRecord{5, 5, 1, 1, 0, 2, 0};
        MapCells[5][5] = 3900;
        MapCells[6][6] = Land;
    }
    static void LiveUnits(UnitTypeId type, int n) {
        for (int i = 0; i < n; ++i) {
            UnitObject& u = UnitObjects[PlayerIdBase + PlayerUnitCount + 1];
            u.InUse = 1;
            u.TypeId = type;
            ++PlayerUnitCount;
        }
    }
    static std::vector<std::string> Boxes() { return kit::Headless::RecordsOf("messagebox"); }

    StateScope state_;
    HeadlessScope headless_;
};

TEST_F(SpaceBuyRules, TheFiftySevenRowsHoldTheirClassesInTheirBands) {
    struct Row {
        int type, band;
    };
    const Row rows[SpaceBuyRowCount + 1] = {
        {0, 0},   {20, 1},  {22, 1},  {23, 1},  {25, 2},  {27, 2},  {28, 2},  {30, 1}, {32, 1}, {33, 1},
        {10, 2},  {13, 2},  {14, 2},  {16, 2},  {40, 1},  {42, 1},  {43, 1},  {44, 1}, {46, 1}, {50, 2},
        {52, 2},  {53, 2},  {54, 2},  {56, 2},  {58, 2},  {90, 1},  {93, 1},  {96, 1}, {63, 2}, {64, 2},
        {66, 2},  {68, 2},  {80, 1},  {81, 1},  {82, 1},  {83, 1},  {84, 1},  {86, 1}, {87, 1}, {88, 1},
        {70, 2},  {72, 2},  {73, 2},  {74, 2},  {76, 2},  {78, 2},  {35, 1},  {36, 1}, {37, 1}, {38, 1},
        {107, 2}, {108, 2}, {109, 2}, {100, 1}, {103, 1}, {104, 1}, {105, 1}, {106, 1}};
    for (int row = 1; row <= SpaceBuyRowCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(BuyRowUnitType(row), rows[row].type);
        EXPECT_EQ(SpaceBuyRowBand(row), rows[row].band);
        EXPECT_EQ(BuyRowOfType(static_cast<UnitTypeId>(rows[row].type)), row);
    }
    EXPECT_EQ(BuyRows(), 57);
    for (int row : {0, 58, 100}) EXPECT_EQ(BuyRowUnitType(row), 0) << row;
    // Transports and the classes of the naval grid that space has not are not for sale.
    for (int type : {2, 3, 6, 8, 18, 26, 48, 51, 60}) EXPECT_EQ(BuyRowOfType(static_cast<UnitTypeId>(type)), 0) << type;
}

TEST_F(SpaceBuyRules, APurchaseWritesThePictureCodesOfItsClass) {
    // Codes are the heading-0 picture of the class's picture row (eight pictures a row); the
    // big ships take two columns, warstars and radars add the picture of their kind.
    struct Case {
        const char* name;
        UnitTypeId type;
        int row;
        int price;
        std::uint16_t first, second;  // second: the next column's code, Empty for one-cell classes
    };
    const Case cases[] = {
        {"Explorer", 20, 1, 200, 39 * 8, Empty},
        {"BattleShip on two columns", 63, 28, 1050, 21 * 8, 20 * 8},
        {"Light Cruiser on two columns", 50, 19, 750, 3 * 8, 2 * 8},
        {"WarStar, the first kind", 35, 46, 900, 13 * 8, Empty},
        {"AntiStealth WarStar", 36, 47, 950, 13 * 8 + 1, Empty},
        {"Galactic WarStar", 38, 49, 1100, 13 * 8 + 3, Empty},
        {"AntiStealth Radar", 108, 51, 300, 25 * 8 + 6, Empty},
        {"Light Artillery", 100, 53, 400, 44 * 8, Empty},
        {"Fighter", 80, 32, 650, 7 * 8, Empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        OwnStationWithRoom();
        PlayerProductionPoints = 5000;
        BuyOrRemove(c.type, true);
        EXPECT_EQ(BoughtCount[c.row], 1);
        EXPECT_EQ(PlayerProductionPoints, 5000 - c.price);
        EXPECT_EQ(BoughtPictures[FirstPictureColumn][c.row], c.first);
        EXPECT_EQ(BoughtPictures[FirstPictureColumn + 1][c.row], c.second);
        BuyOrRemove(c.type, false);
        EXPECT_EQ(BoughtCount[c.row], 0);
        EXPECT_EQ(PlayerProductionPoints, 5000);
        EXPECT_EQ(BoughtPictures[FirstPictureColumn][c.row], Empty);
        EXPECT_EQ(BoughtPictures[FirstPictureColumn + 1][c.row], Empty);
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(SpaceBuyRules, TheRefusalsKeepThePointsAndTheRow) {
    struct Case {
        const char* name;
        UnitTypeId type;
        std::int32_t points;
        std::uint8_t condition;
        bool station;
        int live;
        std::uint8_t message;  // the message form's code; 0 when the ceiling's message box says it
    };
    const Case cases[] = {
        {"one point short of a BattleShip", 63, 1049, 0, false, 0, 57},
        {"no purchases in this mission", 20, 5000, 1, false, 0, 251},
        {"no stealth ships", 13, 5000, 2, false, 0, 252},
        {"no fighters", 80, 5000, 3, true, 0, 253},
        {"no motherships", 73, 5000, 4, true, 0, 254},
        {"a radar with no station of the player's", 108, 5000, 0, false, 0, 255},
        {"twenty Destroyers already", 43, 5000, 0, false, 20, 0},
        {"fourteen Cruisers already", 53, 5000, 0, false, 14, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.station) OwnStationWithRoom();
        PlayerProductionPoints = c.points;
        CurrentMission.MissionCondition = c.condition;
        LiveUnits(c.type, c.live);
        kit::Headless::ClearRecords();
        BuyOrRemove(c.type, true);
        EXPECT_EQ(MessageCode, c.message);
        EXPECT_EQ(PlayerProductionPoints, c.points);
        EXPECT_EQ(BoughtCount[BuyRowOfType(c.type)], 0);
        if (c.message == 0) {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].find("YOU CANT HAVE MORE UNITS OF THIS TYPE."), 0u) << Boxes()[0];
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
    }
    // One below either ceiling still buys one.
    SetUp();
    PlayerProductionPoints = 5000;
    LiveUnits(53, 13);
    BuyOrRemove(53, true);
    EXPECT_EQ(BoughtCount[BuyRowOfType(53)], 1);
}

TEST_F(SpaceBuyRules, AVisitBuysAnyNumberOfFightersArtilleryAndRadars) {
    OwnStationWithRoom();
    PlayerProductionPoints = 10000;
    const UnitTypeId bought[] = {80, 80, 100, 107, 81, 103, 109};
    for (UnitTypeId t : bought) BuyOrRemove(t, true);
    EXPECT_EQ(MessageCode, 0);
    EXPECT_EQ(BoughtCount[BuyRowOfType(80)], 2);
    for (UnitTypeId t : {100, 107, 81, 103, 109}) EXPECT_EQ(BoughtCount[BuyRowOfType(t)], 1) << int(t);
    EXPECT_EQ(PlayerProductionPoints, 10000 - 2 * 650 - 400 - 280 - 700 - 600 - 320);
}

TEST_F(SpaceBuyRules, FinishCreatesTheUnitsOfTheLastRows) {
    kit::Headless::Start(800, 600);
    OwnStationWithRoom();
    PlayerProductionPoints = 5000;
    BuyOrRemove(106, true);  // row 57, the last
    BuyOrRemove(20, true);   // row 1
    CreateBoughtUnits();
    EXPECT_EQ(UnitObjects[PlayerIdBase + 1].TypeId, 20);
    EXPECT_EQ(UnitObjects[PlayerIdBase + 2].TypeId, 106);
    EXPECT_EQ(UnitObjects[PlayerIdBase + 2].InUse, 1);
    EXPECT_EQ(AircraftDeployMode, 1);  // the artillery waits to be placed by hand
    EXPECT_EQ(PlayerUnitCount, 2);
    EXPECT_EQ(BoughtCount[57], 0);
    EXPECT_EQ(BoughtPictures[FirstPictureColumn][57], Empty);
    kit::Headless::Stop();
}

// ---- the screen ----

constexpr kit::Color HelpColour{160, 90, 30};
constexpr kit::Color CardBackground{72, 72, 72};

class SpaceBuyScreen : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Headless::Start(800, 600);
        SpaceMode = 1;
        TileSize = 42;
        FontScale = 1.0;
        FillUnitTypeTable();
        ClearGameState();
        ClearTechBonus();
        BuildRangeMasks();
        GameType = 2;
        PlayerNation = 2;
        PlayerProductionPoints = 3000;
        TurnNumber = 4;
        MissionSetUpDone = 1;
        CurrentMission = ScenarioRecord{};
        flat::FillFlat(PlayerUnitImages, UnitList, 42, 42, true, 480);
        flat::FillFlat(MarkerImages, 6, 14, 8, true, 70);
        flat::FillFlat(FlagImages, 7, 50, 35, false, 12);
        flat::FillFlat(TechIconImages, 9, 13, 15, false, 5);
        const auto bmp = root_.Path() / "BMP";
        std::filesystem::create_directories(bmp / "MENI");
        kit::SaveBmp(kit::Bitmap(667, 492, HelpColour), (bmp / "MENI/HELPBUY.bmp").string());
        kit::SaveBmp(kit::Bitmap(120, 120, kit::Color{200, 150, 60}), (bmp / "MENI/SSSATURN.BMP").string());
        kit::SaveBmp(kit::Bitmap(8, 8, kit::Color{10, 200, 10}), (bmp / "ssBRUSH1.BMP").string());
        kit::SaveBmp(kit::Bitmap(8, 8, kit::Color{200, 10, 200}), (bmp / "ssBRUSH2.BMP").string());
        kit::SaveBmp(kit::Bitmap(24, 9, kit::Color{250, 160, 10}), (bmp / "AntiStealth.BMP").string());
        RadarCellPicture = DetectorCellPicture = DetectorMarkPicture = kit::Bitmap();
        LiveUnits(43, 1);  // a Destroyer already in the fleet
        kit::App::CreateForm(F70_PORUKA);
        kit::App::CreateForm(F6_KUPI);  // made in space mode, with the card box and the "?"
        kit::App::CreateForm(Form1);
        kit::App::CreateForm(F08_UVOD);
        kit::App::CreateForm(F95_HQ);
        kit::App::CreateForm(Fhelp);
    }
    void TearDown() override {
        kit::Headless::Stop();
        for (kit::ImageList* l : {&PlayerUnitImages, &MarkerImages, &FlagImages, &TechIconImages}) l->Clear();
        RadarCellPicture = DetectorCellPicture = DetectorMarkPicture = kit::Bitmap();
        UnitCardBox = nullptr;
        F70_PORUKA = nullptr;
        F6_KUPI = nullptr;
        Form1 = nullptr;
        F08_UVOD = nullptr;
        F95_HQ = nullptr;
        Fhelp = nullptr;
    }
    static void LiveUnits(UnitTypeId type, int n) {
        for (int i = 0; i < n; ++i) {
            UnitObject& u = UnitObjects[PlayerIdBase + PlayerUnitCount + 1];
            u.InUse = 1;
            u.TypeId = type;
            ++PlayerUnitCount;
        }
    }
    // Clicks a grid row as the player does, scrolling it into view first.
    static void ClickRow(int row) {
        kit::DrawGrid& grid = Driver::Get<kit::DrawGrid>("F6_KUPI", "DG1");
        if (grid.CellRect(1, row).Empty()) grid.TopRow = row;
        grid.Repaint();
        const kit::Rect r = grid.CellRect(1, row);
        Driver::ClickIn("F6_KUPI", "DG1", r.left + 5, r.top + 5);
    }
    // The class picture on the card: the one at x 22 (at x 43 for the big ships' front).
    static kit::Color CardPicture() { return F6_KUPI->pbISPIS.Surface().GetPixel(50, 50); }

    StateScope state_;
    TempDataRoot root_;
};

TEST_F(SpaceBuyScreen, TheHeadquartersShowItWithoutALoopAndFinishReturnsThere) {
    GameType = 0;  // bought units get no names from the name files
    for (const char* picture :
         {"MENI/HQ.BMP", "MENI/SSZNAK.BMP", "MENI/maska.BMP", "MENI/maska2.BMP", "MENI/MALIbrod.BMP"})
        kit::SaveBmp(kit::Bitmap(60, 40, kit::Color{30, 30, 60}), (root_.Path() / "BMP" / picture).string());
    bool answered = false;
    Driver::OnModal("F95_HQ", [&] {
        Driver::Click("F95_HQ", "btBUY");
        ASSERT_TRUE(F6_KUPI->Visible());
        EXPECT_FALSE(F6_KUPI->InModalLoop());
        EXPECT_FALSE(Form1->Visible());
        EXPECT_EQ(UnitCardBox, &F6_KUPI->pbISPIS);
        ClickRow(47);  // AntiStealth WarStar
        EXPECT_EQ(CardPicture(), flat::Flat(UnitList, 13 * 8 + 1));
        Driver::Click("F6_KUPI", "sbt_kupi");
        EXPECT_EQ(Driver::Get<kit::Label>("F6_KUPI", "LbLOVA").Caption, std::to_string(3000 - 950));
        Driver::Click("F6_KUPI", "BTfinish");
        EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
        EXPECT_FALSE(F6_KUPI->Visible());
        EXPECT_EQ(UnitCardBox, nullptr);
        EXPECT_TRUE(F95_HQ->Active());
        EXPECT_TRUE(Form1->Visible());  // what the headquarters return to
        answered = true;
        Driver::CloseWindow();
    });
    Form1->Show();
    F95_HQ->ShowModal();
    EXPECT_TRUE(answered);
    EXPECT_EQ(UnitObjects[PlayerIdBase + 2].TypeId, 36);
    EXPECT_EQ(F6_KUPI->Tag, 0);
}

TEST_F(SpaceBuyScreen, FinishGoesOnToTheBriefingAtTheStartOfAMissionOrAfterALoad) {
    struct Case {
        const char* name;
        std::uint16_t turn;
        std::uint8_t loaded;
    };
    const Case cases[] = {{"before the first turn", 0, 0}, {"a game just loaded", 6, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnNumber = c.turn;
        GameLoaded = c.loaded;
        bool briefed = false;
        Driver::OnModal("F08_UVOD", [&] {
            EXPECT_FALSE(F6_KUPI->Visible());
            briefed = true;
            Driver::CloseWindow();
        });
        F6_KUPI->Show();
        Driver::Click("F6_KUPI", "BTfinish");
        EXPECT_TRUE(briefed);
        EXPECT_FALSE(F6_KUPI->Visible());
    }
}

TEST_F(SpaceBuyScreen, EveryRowShowsItsCardAndTheQuestionMarkTheBuyingHelp) {
    F6_KUPI->Show();
    Driver::Run(10);
    // The card of the first row when the screen opens: the Explorer.
    EXPECT_EQ(CardPicture(), flat::Flat(UnitList, 39 * 8));
    struct Case {
        int row;
        kit::Color picture;
    };
    const Case cases[] = {
        {28, flat::Flat(UnitList, 20 * 8)},      // BattleShip: its front at x 43
        {51, flat::Flat(UnitList, 25 * 8 + 6)},  // AntiStealth Radar
        {10, flat::Flat(UnitList, 14 * 8)},      // Light Stealth
    };
    for (const Case& c : cases) {
        ClickRow(c.row);
        EXPECT_EQ(F6_KUPI->DG1.Row, c.row);
        EXPECT_EQ(CardPicture(), c.picture) << "row " << c.row;
        // The form's next painting keeps the card of the selected row.
        F6_KUPI->Repaint();
        EXPECT_EQ(CardPicture(), c.picture) << "row " << c.row << " repainted";
        EXPECT_EQ(F6_KUPI->pbISPIS.Surface().GetPixel(203, 133), CardBackground);
    }
    bool helped = false;
    Driver::OnModal("Fhelp", [&] {
        EXPECT_EQ(Fhelp->Tag, BuyingHelpTag);
        Fhelp->Repaint();
        EXPECT_EQ(Fhelp->Surface().GetPixel(300, 200), HelpColour);
        helped = true;
        Driver::ClickAt(Fhelp->Left + 10, Fhelp->Top + 10);
    });
    Driver::Click("F6_KUPI", "btHELP");
    EXPECT_TRUE(helped);
    EXPECT_FALSE(Fhelp->Visible());
    EXPECT_TRUE(F6_KUPI->Visible());
}

TEST_F(SpaceBuyScreen, TheScreenAsAPlayerSeesIt) {
    SetTechBonus(1, CategoryOfType(43), TechFire, 2);
    F6_KUPI->Show();
    for (int row : {16, 16, 21, 47}) {
        ClickRow(row);
        Driver::Click("F6_KUPI", "sbt_kupi");
    }
    kit::DrawGrid& grid = Driver::Get<kit::DrawGrid>("F6_KUPI", "DG1");
    grid.TopRow = 14;
    ClickRow(16);
    F6_KUPI->Repaint();
    EXPECT_EQ(grid.Canvas().GetPixel(grid.CellRect(1, 16).left + 100, grid.CellRect(1, 16).top + 30),
              kit::colors::Navy);
    EXPECT_EQ(grid.Canvas().GetPixel(grid.CellRect(1, 19).left + 100, grid.CellRect(1, 19).top + 30),
              kit::colors::Gray);
    Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_buy_screen.png");
    EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
}

}  // namespace

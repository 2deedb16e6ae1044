// The buy screen's rules: the refusals in their order, the bought pictures of a row, taking a unit
// back, the visit's quota of installations, a purchase that survives a refusal's message, and
// FINISH creating the units, refunding what finds no slot and arming the placement of aircraft.
#include "screens/buy_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/message_form.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/headless_scope.h"
#include "tests/support/naval_screens.h"
#include "tests/support/state_scope.h"

namespace {

constexpr std::uint16_t Land = 57000;
constexpr UnitTypeId Battleship = 63, Destroyer = 43, Cruiser = 50, Fighter = 80, Artillery = 100, Submarine = 10;

class BuyScreen : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        TileSize = 64;
        FillUnitTypeTable();
        ClearGameState();
        GameType = 0;  // units get no names from the name files
        CurrentMission = ScenarioRecord{};
        MapCols = MapRows = 20;
        for (int p = 0; p <= MaxPorts; ++p) PortList[p] = PortRecord{};
        ResetPurchases();
        MessageCode = 0;
    }
    void TearDown() override { ClearGameState(); }

    static void OwnPortWithLand() {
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
    static int Messages() { return static_cast<int>(kit::Headless::RecordsOf("messagebox").size()); }

    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(BuyScreen, RowsAndTypesAreEachOthersInverse) {
    EXPECT_EQ(BuyRowUnitType(24), Battleship);
    EXPECT_EQ(BuyRowUnitType(1), 23);
    EXPECT_EQ(BuyRowUnitType(47), 109);
    EXPECT_EQ(BuyRowUnitType(0), 0);
    EXPECT_EQ(BuyRowUnitType(48), 0);
    for (int row = 1; row <= BuyRowCount; ++row) EXPECT_EQ(BuyRowOfType(BuyRowUnitType(row)), row);
    for (int transport : {2, 3, 6}) EXPECT_EQ(BuyRowOfType(static_cast<UnitTypeId>(transport)), 0);
}

TEST_F(BuyScreen, TheRefusalsComeInTheirOrder) {
    // Each case fails the check named and passes every check before it; nothing is bought.
    struct Case {
        const char* check;
        UnitTypeId type;
        std::int32_t points;
        std::uint8_t condition;
        bool ownPort;
        bool freeLand;
        int live;
        std::uint8_t message;  // the message form's code; 0 when a message box says it
    };
    const Case cases[] = {
        {"points", Battleship, 104, 1, false, false, 19, 57},
        {"mission condition", Battleship, 500, 1, false, false, 19, 251},
        {"storm and a submarine", Submarine, 500, 2, false, false, 0, 252},
        {"airfields and an aircraft", Fighter, 500, 3, true, true, 0, 253},
        {"weather and a carrier", 70, 500, 4, true, true, 0, 254},
        {"no own port", Fighter, 500, 0, false, false, 0, 255},
        {"no free land", Artillery, 500, 0, true, false, 0, 250},
        {"ceiling", Destroyer, 500, 0, false, false, 20, 0},
        {"ceiling of a two-cell class", Cruiser, 5000, 0, false, false, 14, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerProductionPoints = c.points;
        CurrentMission.MissionCondition = c.condition;
        if (c.ownPort) OwnPortWithLand();
        if (c.ownPort && !c.freeLand) MapCells[6][6] = 0;
        LiveUnits(c.type, c.live);
        kit::Headless::ClearRecords();
        BuyOrRemove(c.type, true);
        EXPECT_EQ(MessageCode, c.message) << c.check;
        EXPECT_EQ(Messages(), c.message == 0 ? 1 : 0) << c.check;
        EXPECT_EQ(PlayerProductionPoints, c.points) << c.check;
        EXPECT_EQ(BoughtCount[BuyRowOfType(c.type)], 0) << c.check;
    }
}

TEST_F(BuyScreen, TheLastPointsBuyAndOneLessLiveUnitLeavesRoomForOneMore) {
    PlayerProductionPoints = 105;
    BuyOrRemove(Battleship, true);
    EXPECT_EQ(PlayerProductionPoints, 0);
    EXPECT_EQ(BoughtCount[24], 1);

    SetUp();
    PlayerProductionPoints = 1000;
    LiveUnits(Destroyer, 19);
    BuyOrRemove(Destroyer, true);
    EXPECT_EQ(BoughtCount[BuyRowOfType(Destroyer)], 1);
    BuyOrRemove(Destroyer, true);
    EXPECT_EQ(BoughtCount[BuyRowOfType(Destroyer)], 1);
    EXPECT_EQ(Messages(), 1);
}

TEST_F(BuyScreen, ATwoCellShipFillsTwoPictureColumnsAndTakingItBackEmptiesThem) {
    PlayerProductionPoints = 5000;
    const int row = BuyRowOfType(Cruiser);
    const int picture = UnitTypes[Cruiser].PictureRow;
    BuyOrRemove(Cruiser, true);
    BuyOrRemove(Cruiser, true);
    EXPECT_EQ(BoughtPictures[FirstPictureColumn][row], (picture + 1) * 8);
    EXPECT_EQ(BoughtPictures[FirstPictureColumn + 1][row], picture * 8);
    EXPECT_EQ(BoughtPictures[FirstPictureColumn + 3][row], picture * 8);
    BuyOrRemove(Cruiser, false);
    EXPECT_EQ(BoughtCount[row], 1);
    EXPECT_EQ(BoughtPictures[FirstPictureColumn + 1][row], picture * 8);
    EXPECT_EQ(BoughtPictures[FirstPictureColumn + 2][row], NoPicture);
    EXPECT_EQ(BoughtPictures[FirstPictureColumn + 3][row], NoPicture);
    EXPECT_EQ(PlayerProductionPoints, 5000 - UnitTypes[Cruiser].Price);
    // Taking back what was not bought does nothing.
    BuyOrRemove(Cruiser, false);
    BuyOrRemove(Cruiser, false);
    EXPECT_EQ(BoughtCount[row], 0);
    EXPECT_EQ(PlayerProductionPoints, 5000);
}

TEST_F(BuyScreen, TenTwoCellShipsFillTheRowsPictureColumnsAndAnEleventhIsRefused) {
    PlayerProductionPoints = 30000;
    const int row = BuyRowOfType(Cruiser);
    for (int i = 0; i < 10; ++i) BuyOrRemove(Cruiser, true);
    EXPECT_EQ(BoughtCount[row], 10);
    EXPECT_NE(BoughtPictures[BuyGridColumns - 1][row], NoPicture);
    const std::int32_t left = PlayerProductionPoints;
    BuyOrRemove(Cruiser, true);
    EXPECT_EQ(BoughtCount[row], 10);
    EXPECT_EQ(PlayerProductionPoints, left);
    EXPECT_EQ(Messages(), 1);
}

TEST_F(BuyScreen, TheSixthInstallationOfAVisitIsRefusedUntilOneIsTakenBack) {
    PlayerProductionPoints = 5000;
    OwnPortWithLand();
    for (int t : {80, 80, 100, 107, 81}) BuyOrRemove(static_cast<UnitTypeId>(t), true);
    EXPECT_EQ(InstallationQuota, 5);
    BuyOrRemove(Fighter, true);
    EXPECT_EQ(MessageCode, 249);
    EXPECT_EQ(BoughtCount[BuyRowOfType(Fighter)], 2);
    BuyOrRemove(Artillery, false);
    BuyOrRemove(Fighter, true);
    EXPECT_EQ(BoughtCount[BuyRowOfType(Fighter)], 3);
    EXPECT_EQ(InstallationQuota, 5);
}

TEST_F(BuyScreen, APurchaseSurvivesTheActivationThatFollowsARefusalsMessage) {
    kit::Headless::Start(1366, 768);
    TF6_KUPI* form = nullptr;
    kit::App::CreateForm(form);
    PlayerProductionPoints = 140;
    form->FormShow();
    BuyOrRemove(Destroyer, true);
    BuyOrRemove(Battleship, true);  // refused: the message form comes and goes
    form->FormActivate();
    EXPECT_EQ(BoughtCount[BuyRowOfType(Destroyer)], 1);
    EXPECT_EQ(form->LbLOVA.Caption, std::to_string(140 - UnitTypes[Destroyer].Price));
    form->FormShow();  // opened again from the game screen: a new visit
    EXPECT_EQ(BoughtCount[BuyRowOfType(Destroyer)], 0);
    kit::Headless::Stop();
}

TEST_F(BuyScreen, FinishCreatesTheUnitsAndArmsThePlacementOfAircraft) {
    kit::Headless::Start(1366, 768);
    kit::App::CreateForm(Form1);
    Form1->TMavion.SetEnabled(false);
    MapCells[3][3] = 0;
    PlayerProductionPoints = 5000;
    OwnPortWithLand();
    LiveUnits(Destroyer, 1);
    BuyOrRemove(Fighter, true);
    CreateBoughtUnits();
    const UnitObject& plane = UnitObjects[PlayerIdBase + 2];
    EXPECT_EQ(plane.InUse, 1);
    EXPECT_EQ(plane.TypeId, Fighter);
    EXPECT_EQ(plane.X, 0);  // waits to be placed by hand
    EXPECT_EQ(AircraftDeployMode, 1);
    EXPECT_TRUE(Form1->TMavion.Enabled());
    EXPECT_EQ(PlayerUnitCount, 2);
    EXPECT_EQ(PlayerAircraftCount, 1);
    EXPECT_EQ(BoughtCount[BuyRowOfType(Fighter)], 0);
    kit::Headless::Stop();
    Form1 = nullptr;
}

TEST_F(BuyScreen, FinishRefundsWhatFindsNoSlotAndNeverUsesSlotsAboveEightyNine) {
    LiveUnits(Destroyer, 88);
    PlayerProductionPoints = 1000;
    BuyOrRemove(Submarine, true);
    BuyOrRemove(Submarine, true);
    const std::int32_t afterBuying = PlayerProductionPoints;
    CreateBoughtUnits();
    EXPECT_EQ(UnitObjects[PlayerIdBase + 89].TypeId, Submarine);
    EXPECT_EQ(UnitObjects[PlayerIdBase + 90].InUse, 0);
    EXPECT_EQ(PlayerProductionPoints, afterBuying + UnitTypes[Submarine].Price);
    ASSERT_EQ(Messages(), 1);
    EXPECT_NE(kit::Headless::RecordsOf("messagebox")[0].find("REFUNDED"), std::string::npos);
}

// The class picture keeps its whole length inside the first column, both ends and its
// proportions, whatever the cell size: a picture drawn wider than the column loses its bow.
TEST_F(BuyScreen, TheClassPictureFitsItsColumnWithBothEnds) {
    kit::Headless::Start(1366, 768);
    TF6_KUPI* form = nullptr;
    kit::App::CreateForm(form);
    const kit::Color hull{90, 90, 100}, stern{200, 10, 10}, bow{10, 200, 10}, outside{5, 6, 7};
    kit::Bitmap picture(120, 33, hull);
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 8; ++x) {
            picture.SetPixel(x, y, stern);
            picture.SetPixel(119 - x, y, bow);
        }
    const kit::ImageList savedLarge = LargeUnitImages, savedMarkers = MarkerImages, savedFlags = TinyFlagImages;
    LargeUnitImages = kit::ImageList(120, 33, false);
    for (int i = 0; i < 42; ++i) LargeUnitImages.Add(picture);
    MarkerImages = kit::ImageList(18, 12, true);
    TinyFlagImages = kit::ImageList(12, 8, false);
    form->DG1.Width = 400;
    form->DG1.Height = 100;
    for (const int cell : {42, 32}) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        kit::Canvas& c = form->DG1.Canvas();
        c.brush = kit::Brush{outside, kit::BrushStyle::Solid};
        c.FillRect(kit::Rect{0, 0, 400, 100});
        const kit::Rect r{10, 5, 10 + 120, 5 + cell};
        form->DG1DrawCell(0, BuyRowOfType(Destroyer), r, false);
        const kit::Bitmap& b = form->DG1.Canvas().Target();
        // Picture pixels are those that are neither the cell's black, its navy top line nor
        // what lay there before; shrinking blends the colours at the ends.
        int sternAt = -1, bowAt = -1, left = 400, right = -1, top = 100, bottom = -1, spilled = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 400; ++x) {
                const kit::Color p = b.GetPixel(x, y);
                if (p == outside || p == kit::colors::Black || p == kit::colors::Navy) continue;
                if (p == stern && sternAt < 0) sternAt = x;
                if (p == bow) bowAt = std::max(bowAt, x);
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                if (!r.Contains(x, y)) ++spilled;
            }
        EXPECT_EQ(spilled, 0);  // no picture pixel beyond the cell
        EXPECT_GE(sternAt, r.left);
        EXPECT_GE(bowAt, sternAt + 60);  // the whole length is there, the bow last
        EXPECT_LT(bowAt, r.right);
        // The picture keeps its proportions (120 x 33) within a pixel.
        EXPECT_NEAR((bottom - top + 1) * 120.0 / (right - left + 1), 33.0, 1.5);
    }
    LargeUnitImages = savedLarge;
    MarkerImages = savedMarkers;
    TinyFlagImages = savedFlags;
    kit::Headless::Stop();
}

}  // namespace

using kit::Driver;

namespace {

// The screen itself over the built data tree, as the Production button opens it in a mission.
class BuyScreenShown : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BMP/MENI2/KRATKITIRP.jpg"});
        screens_.Start(1024, 768);
        screens_.LoadSprites();
        GameType = 2;
        PlayerNation = 1;
        PlayerProductionPoints = 900;
        CurrentMission = ScenarioRecord{};
        kit::App::CreateForm(F70_PORUKA);
        kit::App::CreateForm(F6_KUPI);
    }
    StateScope state_;
    NavalScreens screens_;
};

TEST_F(BuyScreenShown, ThePurchasesOfAVisitShowInTheirRows) {
    Driver::OnModal("F6_KUPI", [] {
        Driver::Get<kit::DrawGrid>("F6_KUPI", "DG1").Select(1, BuyRowOfType(43));
        Driver::Click("F6_KUPI", "sbt_kupi");
        Driver::Click("F6_KUPI", "sbt_kupi");
        Driver::Get<kit::DrawGrid>("F6_KUPI", "DG1").Select(1, BuyRowOfType(50));
        Driver::Click("F6_KUPI", "sbt_kupi");
        EXPECT_EQ(Driver::Get<kit::Label>("F6_KUPI", "LbLOVA").Caption,
                  std::to_string(900 - 2 * UnitTypes[43].Price - UnitTypes[50].Price));
        Driver::Get<kit::DrawGrid>("F6_KUPI", "DG1").Select(1, BuyRowOfType(43));
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/buy_screen.png");
        Driver::CloseWindow();
    });
    F6_KUPI->ShowModal();
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
}

}  // namespace

// The game screen: its layout for every display size, the activation at a mission start and on
// a return, the side bitmaps, the unit strip, the frame and nation names, and the screen shown
// with a shipped scenario.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/file_error.h"
#include "state/mission_setup.h"
#include "tests/battle/view/game_screen_fixture.h"
#include "tests/support/data_tree.h"
#include "tests/support/state_scope.h"
#include "tools/naval_sprite_setup.h"

namespace {

using gs_test::GameScreenTest;

const std::string DataTree = std::string(ENGINE_DATA_DIR) + "/marvesh";

struct DisplaySize {
    int slot, width, height, cols, rows;
};
// The entries of the resolution table that are used themselves, with their 64-pixel views.
const DisplaySize Sizes[] = {
    {1, 1680, 1050, 20, 16}, {3, 1600, 900, 20, 14},  {5, 1366, 768, 17, 12},
    {6, 1360, 768, 17, 12},  {7, 1280, 768, 16, 12},  {8, 1280, 720, 16, 11},
    {12, 1024, 768, 12, 12}, {17, 1440, 900, 18, 14}, {19, 1920, 1080, 24, 16},
};

void ExpectInside(const kit::Control& c, int w, int h) {
    const kit::Point o = c.ScreenOrigin();
    EXPECT_GE(o.x, 0) << c.Name;
    EXPECT_GE(o.y, 0) << c.Name;
    EXPECT_LE(o.x + c.Width, w) << c.Name;
    EXPECT_LE(o.y + c.Height, h) << c.Name;
}

void ExpectTreeInside(const kit::Control& c, int w, int h) {
    ExpectInside(c, w, h);
    for (const kit::Control* child : c.Children()) ExpectTreeInside(*child, w, h);
}

TEST_F(GameScreenTest, LayoutKeepsEveryComponentOnTheScreenForEachDisplaySize) {
    for (const DisplaySize& d : Sizes) {
        SCOPED_TRACE(std::to_string(d.width) + " x " + std::to_string(d.height));
        StartScreen(d.width, d.height, d.cols, d.rows);
        DisplayMode.Slot = static_cast<std::uint8_t>(d.slot);
        MapCols = MapRows = 96;
        PlaceMinimap();
        TForm1& f = *Form1;
        EXPECT_EQ(f.EKR.Width, 64 * d.cols);
        EXPECT_EQ(f.EKR.Height, 64 * d.rows);
        EXPECT_EQ(f.Panel1.Left, 64 * d.cols + 2);
        EXPECT_EQ(f.ISPIS.Left, 64 * d.cols + 2);
        EXPECT_EQ(f.Pdesni.Left, d.width - 4);
        EXPECT_EQ(f.Pdole.Top, d.height - 4);
        EXPECT_EQ(f.Pgore.Left + f.Pgore.Width, d.width - 14);
        EXPECT_EQ(f.pnlPoruka.Left, (d.width - 426) / 2);
        EXPECT_EQ(f.pnlPoruka.Top, (d.height - 294) / 2);
        for (const kit::Control* c : f.Controls()) ExpectTreeInside(*c, d.width, d.height);
        // The side background chosen for the size fits beside the map.
        const SideBackground bg = SideBackgroundFor(d.slot, EditionIndex);
        EXPECT_EQ(bg.height, d.height == 720 ? 768 : d.height == 1050 ? 1080 : d.height);
        kit::Headless::Stop();
        Form1 = nullptr;
    }
    // A 12 x 12 view of 64-pixel cells: the map is 768 x 768 and the side column starts at 770.
    EXPECT_STREQ(SideBackgroundFor(12, 2).file, "Backg-Right-768-1024.bmp");
    EXPECT_STREQ(SideBackgroundFor(17, 1).file, "Backg-Right-900.bmp");
    EXPECT_STREQ(SideBackgroundFor(3, 2).file, "Backg-Right-900jy.bmp");
    EXPECT_STREQ(SideBackgroundFor(5, 2).file, "Backg-Right-768-1366.bmp");
}

TEST_F(GameScreenTest, UnitStripShowsOneBoxPerUnitAndSilverForThoseThatActed) {
    StartScreen(1366, 768, 17, 11);
    GlobalConfig.UnitStripUnderMap = 1;
    PlayerUnitCount = 6;
    for (int slot = 1; slot <= 6; ++slot) UnitObjects[PlayerIdBase + slot].InUse = slot != 4;  // 5 in use
    for (int slot : {1, 2, 5}) UnitObjects[PlayerIdBase + slot].Acted = 1;                     // 3 of them done
    DrawSideStrip();
    const kit::Bitmap& s = Form1->Surface();
    const int y = 64 * 11 + 4;
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(s.GetPixel(12 * (k - 1) + 13, y), k <= 3 ? kit::colors::Silver : kit::colors::Navy) << k;
    EXPECT_EQ(s.GetPixel(12 * 5 + 13, y), kit::colors::Gray);             // no sixth box
    EXPECT_EQ(s.GetPixel(12 * 3 + 9, 64 * 11 + 1), kit::colors::Yellow);  // box 4's frame
}

TEST(GameScreenHelpers, NationNamesAndTheFormFrame) {
    SpaceMode = 0;
    std::string name = "unchanged";
    NationName(9, name);
    EXPECT_EQ(name, "unchanged");
    NationName(2, name);
    EXPECT_EQ(name, "Third Reich");
    NationName(8, name);
    EXPECT_EQ(name, "Italy");
    SpaceMode = 1;
    NationName(12, name);
    EXPECT_EQ(name, "South American Star Union");
    NationName(13, name);
    EXPECT_EQ(name, "South American Star Union");
    SpaceMode = 0;

    kit::Bitmap b(40, 30, kit::colors::White);
    kit::Canvas& c = b.GetCanvas();
    c.pen.color = kit::colors::Red;
    c.pen.width = 2;
    DrawFormFrame(c, 40, 30);
    EXPECT_EQ(b.GetPixel(0, 15), kit::colors::Black);  // left edge, 1 pixel
    EXPECT_EQ(b.GetPixel(1, 15), kit::colors::White);
    EXPECT_EQ(b.GetPixel(20, 0), kit::colors::Black);   // top edge
    EXPECT_EQ(b.GetPixel(20, 28), kit::colors::Black);  // bottom edge, 3 pixels
    EXPECT_EQ(b.GetPixel(38, 15), kit::colors::Black);  // right edge, 3 pixels
    EXPECT_EQ(b.GetPixel(20, 20), kit::colors::White);
    EXPECT_EQ(c.pen.color, kit::colors::Red);
    EXPECT_EQ(c.pen.width, 2);
}

// The activation with the side pictures of the built data tree.
class Activation : public GameScreenTest {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BMP/MENI/map-poz/Backg-Right-1080.bmp"});
        previousRoot_ = kit::DataPath::Root();
        StartScreen(1366, 768, 17, 12);
        kit::DataPath::SetRoot(DataTree);
        AppFolder = kit::DataPath::Root();
        GlobalConfig.PictureFolderSuffix.clear();
        DisplayMode.Slot = 5;
        MapCols = MapRows = 30;
        // The turn starts only on the active game screen: it is shown, then made new again.
        Form1->Show();
        TurnNumber = 0;
        GameLoaded = 0;
    }
    void TearDown() override {
        if (!previousRoot_.empty()) kit::DataPath::SetRoot(previousRoot_);
        GameScreenTest::TearDown();
    }
    std::string previousRoot_;
};

TEST_F(Activation, MissionStartOnceThenReturnsKeepTheSelectionAndTheBitmaps) {
    Form1->FormActivate();
    EXPECT_EQ(TurnNumber, 1);  // the turn started
    EXPECT_EQ(OrderMode, 1);
    EXPECT_EQ(BlinkEnabled, 1);
    EXPECT_EQ(Form1->sbtSTR.Caption, "STR");
    EXPECT_EQ(MinimapScale, 4);
    EXPECT_EQ(PanelBitmapsCreated, 1);
    EXPECT_EQ(SideColumnX, 64 * 17 + 2);
    EXPECT_EQ(LabelStripY, 64 * 12 + 2);
    EXPECT_EQ(Form1->lbAktivirajQhelp.Left, SideColumnX + 1);
    EXPECT_EQ(SideBackgroundBitmap.Width(), 400);
    EXPECT_EQ(SideBackgroundBitmap.Height(), 768);
    EXPECT_EQ(PanelMaskBitmap.Width(), 205);
    EXPECT_EQ(PanelMaskBitmap.Height(), 285);
    EXPECT_EQ(PanelEnemyMaskBitmap.Height(), 156);
    EXPECT_EQ(LabelStripBitmap.Width(), 1401);
    EXPECT_EQ(PanelCanvasBitmap.Height(), 290);

    // A return from another screen: the mission goes on as it was, the pictures stay.
    SelectedUnit = PlayerIdBase + 2;
    OrderMode = 2;
    GroupMode = 1;
    SideBackgroundBitmap.SetPixel(0, 0, kit::colors::Fuchsia);
    Form1->FormActivate();
    EXPECT_EQ(TurnNumber, 1);
    EXPECT_EQ(SelectedUnit, PlayerIdBase + 2);
    EXPECT_EQ(OrderMode, 2);
    EXPECT_EQ(GroupMode, 1);
    EXPECT_EQ(SideBackgroundBitmap.GetPixel(0, 0), kit::colors::Fuchsia);

    // Another display size makes the pictures of that size.
    DisplayMode.Slot = 19;
    Form1->FormActivate();
    EXPECT_EQ(SideBackgroundBitmap.Height(), 1080);

    kit::CloseAction a = kit::CloseAction::Hide;
    Form1->FormClose(a);
    EXPECT_EQ(PanelBitmapsCreated, 0);
    EXPECT_TRUE(SideBackgroundBitmap.Empty());
}

TEST_F(Activation, ALoadedGameResumesOnceAndTheFirstPaintClearsTheFlag) {
    TurnNumber = 7;
    GameLoaded = 1;
    SelectedUnit = PlayerIdBase + 3;
    Form1->FormActivate();
    EXPECT_EQ(SelectedUnit, 0);
    EXPECT_EQ(TurnNumber, 8);
    EXPECT_EQ(GameLoaded, 1);
    Form1->FormPaint();
    EXPECT_EQ(GameLoaded, 0);
    Form1->FormActivate();
    EXPECT_EQ(TurnNumber, 8);
}

TEST_F(Activation, TheSidePanelShowsTheLoadedTurnAndPointsBeforeAnyMouseMove) {
    // A save made on turn 3 keeps turn 2; the load's turn start makes it 3 again.
    Form1->lbT.Caption = "1.turn";
    Form1->LBpare.Caption = "PP:0";
    TurnNumber = 2;
    PlayerProductionPoints = 57;
    GameLoaded = 1;
    Form1->FormActivate();
    EXPECT_EQ(TurnNumber, 3);
    EXPECT_EQ(Form1->lbT.Caption, "3. turn");
    EXPECT_EQ(Form1->LBpare.Caption, "PP: 57");
}

TEST_F(Activation, AMissingPictureNamesItsFile) {
    FreeSidePanelBitmaps();
    GlobalConfig.PictureFolderSuffix = "_none";
    try {
        LoadSidePanelBitmaps();
        FAIL() << "no error";
    } catch (const kit::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("maska.BMP"), std::string::npos) << e.what();
    }
    GlobalConfig.PictureFolderSuffix.clear();
}

// The screen as a player sees it at a mission start of a shipped scenario.
class ShippedScenario : public ::testing::TestWithParam<DisplaySize> {
protected:
    void TearDown() override {
        EKRCanvas = nullptr;
        MapViewMarks.Clear();
        MinimapMarks.Clear();
        FreeSidePanelBitmaps();
        kit::Headless::Stop();
        Form1 = nullptr;
        if (!previousRoot_.empty()) kit::DataPath::SetRoot(previousRoot_);
    }
    // Sets up the shipped scenario with the loaded sprites, the view over the given unit (the
    // enemy near it in sight) and the game screen shown; the screen is saved as the named shot.
    void ShowScenario(const DisplaySize& d, int scenarioId, const std::string& title, UnitId (*centre)(),
                      const std::string& shot) {
        previousRoot_ = kit::DataPath::Root();
        kit::Headless::Start(d.width, d.height);
        PrepareNavalSpriteLoad(DataTree);
        GlobalConfig.DataFileSuffix.clear();
        GlobalConfig.PictureFolderSuffix.clear();
        GlobalConfig.UnitStripUnderMap = 0;
        GlobalConfig.HideMenuDuringGame = {1, 1, 1};
        TechnologyEnabled = {1, 0, 0};
        LoadSpriteSheets();
        ASSERT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);

        ClearGameState();
        ClearMissionState();
        GameType = 2;
        ScenarioId = static_cast<std::uint16_t>(scenarioId);
        ScenarioRecordNumber = FindScenarioByCode(scenarioId);
        ASSERT_NE(ScenarioRecordNumber, 0);
        ASSERT_TRUE(LoadScenarioRecord(ScenarioRecordNumber));
        ASSERT_EQ(CurrentMission.Title.Str(), title);
        MapNumber = CurrentMission.MapNumber;
        PlayerNation = CurrentMission.PlayerNation;
        EnemyNation = CurrentMission.EnemyNation;
        ASSERT_TRUE(StartMissionSetUp());

        ViewCols = static_cast<std::uint16_t>(d.cols);
        ViewRows = static_cast<std::uint16_t>(d.rows);
        DisplayMode.Slot = static_cast<std::uint8_t>(d.slot);
        const UnitObject& first = UnitObjects[centre()];
        ScrollX = std::max(0, std::min<int>(first.X - d.cols / 2, MapCols - d.cols));
        ScrollY = std::max(0, std::min<int>(first.Y - d.rows / 2, MapRows - d.rows));
        for (int slot = 1; slot <= EnemyUnitCount; ++slot) {
            UnitObject& u = UnitObjects[EnemyIdBase + slot];
            if (!u.InUse) continue;
            const bool near = u.X > ScrollX && u.X <= ScrollX + d.cols && u.Y > ScrollY && u.Y <= ScrollY + d.rows;
            u.Visible = near ? 1 : 0;
            if (u.TypeId >= 50 && u.TypeId <= 79) UnitObjects[EnemyIdBase + slot + CompanionOffset].Visible = u.Visible;
        }
        HideUnseenEnemies = 0;  // the minimap shows the enemy in sight as well

        kit::App::CreateForm(Form1);
        Form1->sbtSTR.Caption = "STR";
        TurnNumber = 0;
        Form1->Show();
        EXPECT_EQ(Form1->Width, d.width);
        EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
        const std::string path = std::string(ENGINE_SHOTS_DIR) + "/" + shot + "_" + std::to_string(d.width) + "x" +
                                 std::to_string(d.height) + ".png";
        std::filesystem::create_directories(ENGINE_SHOTS_DIR);
        kit::Driver::SaveScreen(path);
        EXPECT_TRUE(std::filesystem::exists(path));
        HideUnseenEnemies = 1;
    }
    std::string previousRoot_;
    StateScope state_;
};

UnitId FirstPlayerUnit() { return PlayerIdBase + 1; }

// The first player unit of the type, else the first player unit.
template <int Type>
UnitId FirstPlayerUnitOfType() {
    for (int slot = 1; slot <= PlayerUnitCount; ++slot)
        if (UnitObjects[PlayerIdBase + slot].InUse && UnitObjects[PlayerIdBase + slot].TypeId == Type)
            return static_cast<UnitId>(PlayerIdBase + slot);
    return FirstPlayerUnit();
}

TEST_P(ShippedScenario, HawaiiAttackOnTheGameScreen) {
    const DisplaySize d = GetParam();
    SKIP_UNLESS_BUILT({"BMP/MENI/map-poz/Backg-Right-1080.bmp", "BAZE/SCEN/SCENARIO2.FLS"});
    ShowScenario(d, 37, "HAWAII ATTACK", FirstPlayerUnit, "game_screen");
    if (HasFatalFailure()) return;

    // The map shows what DrawTacticalMap paints, the minimap sits in its box.
    EXPECT_EQ(Form1->EKR.Width, 64 * d.cols);
    EXPECT_LE(MinimapOffsetX + MinimapScale * MapCols, 200);
}

// The heavy carrier of the player's fleet, drawn from its own picture rows.
TEST_P(ShippedScenario, MidwayShowsTheHeavyCarrierAsACarrier) {
    const DisplaySize d = GetParam();
    SKIP_UNLESS_BUILT({"BMP/MENI/map-poz/Backg-Right-1080.bmp", "BAZE/SCEN/SCENARIO2.FLS"});
    ShowScenario(d, 46, "MIDWAY", FirstPlayerUnitOfType<76>, "game_screen_midway");
    if (HasFatalFailure()) return;
    const UnitId carrier = FirstPlayerUnitOfType<76>();
    ASSERT_EQ(UnitObjects[carrier].TypeId, 76);
    EXPECT_EQ(UnitObjects[carrier].PictureRow, 0);
    EXPECT_EQ(UnitObjects[carrier + CompanionOffset].PictureRow, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShippedScenario,
                         ::testing::Values(DisplaySize{5, 1366, 768, 17, 12}, DisplaySize{19, 1920, 1080, 24, 16},
                                           // the sizes 2560 x 1440 and 3840 x 2160 desktops run at, and
                                           // the narrowest side columns of the other pictures
                                           DisplaySize{8, 1280, 720, 16, 11}, DisplaySize{12, 1024, 768, 12, 12},
                                           DisplaySize{17, 1440, 900, 18, 14}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

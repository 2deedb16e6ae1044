// The space program's level and nation text screen over a small data folder of its own: the level
// chart drawn from its file with the bad lines left out, the choice of Difficulty, the road from
// the menu's game buttons through the chart to the scenario selection, and the nation text.
#include "screens/level_text_space.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "screens/briefing.h"
#include "screens/level_nation_text.h"
#include "screens/main_menu.h"
#include "screens/scenario_selection.h"
#include "space/level_chart.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

namespace fs = std::filesystem;
using kit::Driver;

constexpr int T = 42;  // the space program's cell size
constexpr int P = 78;  // its first cell row of the level panels
const kit::Color PanelFill{52, 55, 80};
const kit::Color Grey{128, 128, 128};

// Three panels of sample units and insignia, as a maintainer would write the file.
const char* const Chart =
    "1 3 1 20 Explorer\n"
    "1 1 2 25 Light GunBoat\n1 5 2 25 Light GunBoat\n"
    "1 2 3 40 Light Destroyer\n1 4 3 40 Light Destroyer\n"
    "1 3 3 50 Light Cruiser\n"
    "1 1 5 2 Light Transporter\n1 5 5 80 Fighter\n"
    "2 3 1 13 Stealth\n2 1 2 43 Destroyer\n2 5 2 43 Destroyer\n"
    "2 3 4 53 Cruiser\n"
    "2 1 4 32 Frigate\n2 5 4 32 Frigate\n2 1 5 83 Interceptor\n2 5 5 83 Interceptor\n"
    "3 3 1 38 Galactic WarStar\n3 1 1 16 Star Stealth\n3 5 1 88 Star Bomber\n"
    "3 2 2 58 Galactic Cruiser\n3 4 2 68 Galactic BattleShip\n"
    "3 3 4 78 Galactic MotherShip\n3 1 5 46 Star Destroyer\n3 5 5 86 Bomber\n"
    "10 80 0 10 frame\n10 20 19 0\n10 80 19 1\n10 140 19 2\n"
    "20 80 0 10 frame\n20 20 19 2\n20 80 19 3\n20 140 19 4\n20 50 38 5\n"
    "30 80 0 10 frame\n30 20 19 4\n30 80 19 5\n30 140 19 6\n30 50 38 7\n30 110 38 6\n";
// Bad lines after the chart, the first on line 40: none of them may draw.
const char* const BadLines =
    "1 3 x 20 a row that is no number\n"
    "20 20 19 9 no such insignia\n"
    "2 2 2 200 no such unit type\n"
    "2 4 5 60 a two-cell ship that would leave its panel\n";
constexpr int FirstBadLine = 40;

bool TwoCell(int type) { return type >= 50 && type <= 79; }

// The hull colour of a picture: by the kind of ship, a little lighter for each picture row, so
// that the pictures of neighbouring rows differ.
kit::Color Hull(int type, int row) {
    const int k = row * 3;
    auto c = [k](int v) { return static_cast<std::uint8_t>(std::min(255, v + k)); };
    if (type >= 80) return kit::Color(c(200), c(120), c(40));  // fighters and bombers
    if (type >= 50) return kit::Color(c(70), c(120), c(170));  // cruisers, battleships, motherships
    if (type >= 30) return kit::Color(c(60), c(150), c(110));  // frigates and destroyers
    return kit::Color(c(150), c(150), c(160));                 // small craft and transports
}

// A ship seen from above, bow up, on white (transparent): a whole ship, or the bow or stern half
// of a two-cell ship, or a fighter's delta.
enum class Part { Whole, Bow, Stern, Fighter };
kit::Bitmap ShipCell(kit::Color hull, Part part) {
    kit::Bitmap b(T, T, kit::colors::White);
    kit::Canvas& c = b.GetCanvas();
    c.pen.color = kit::Color(30, 30, 30);
    c.pen.width = 1;
    c.brush.color = hull;
    c.brush.style = kit::BrushStyle::Solid;
    switch (part) {
        case Part::Whole: c.Polygon({{21, 4}, {30, 15}, {30, 37}, {12, 37}, {12, 15}}); break;
        case Part::Bow: c.Polygon({{21, 3}, {31, 17}, {31, 42}, {11, 42}, {11, 17}}); break;
        case Part::Stern: c.Polygon({{11, 0}, {31, 0}, {31, 32}, {26, 38}, {16, 38}, {11, 32}}); break;
        case Part::Fighter: c.Polygon({{21, 5}, {36, 35}, {21, 28}, {6, 35}}); break;
    }
    c.brush.color = kit::Color(230, 230, 200);
    if (part != Part::Stern) c.FillRect(kit::Rect{19, 20, 24, 26});
    return b;
}

// An insignia of 51 x 15: a dark field with r + 1 gold bars.
kit::Bitmap Insignia(int r) {
    kit::Bitmap b(51, 15, kit::Color(20, 30 + 12 * r, 110));
    kit::Canvas& c = b.GetCanvas();
    c.brush.style = kit::BrushStyle::Solid;
    c.brush.color = kit::Color(230, 190, 60);
    for (int i = 0; i <= r; ++i) c.FillRect(kit::Rect{4 + 6 * i, 3, 8 + 6 * i, 12});
    return b;
}

class SpaceLevelScreen : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Headless::Start(800, 600);
        SpaceMode = 1;
        TileSize = T;
        FontScale = 1.0;
        AppFolder = root_.Path().string();
        FillUnitTypeTable();
        WriteData(std::string(Chart) + BadLines);
        kit::App::CreateForm(F2_MENI);
        kit::App::CreateForm(F04_SIDE);
        kit::App::CreateForm(F130_TEKST);
        kit::Headless::ClearRecords();
    }
    void TearDown() override {
        kit::Headless::Stop();
        F2_MENI = nullptr;
        F04_SIDE = nullptr;
        F130_TEKST = nullptr;
        F08_UVOD = nullptr;
        InsigniaImages = kit::ImageList();
        PlayerUnitImages = kit::ImageList();
        LevelPanelTop = NavalLevelPanelTop;
    }

    void WriteData(const std::string& chart) {
        root_.Write("BAZE/LEVEL.TXT", chart);
        fs::create_directories(root_.Path() / "BMP/MENI");
        // The insignia: a template of 51 x 15 and the sheet of eight at a pitch of 16.
        kit::SaveBmp(kit::Bitmap(51, 15, kit::colors::White), (root_.Path() / "BMP/bmPOM1.BMP").string());
        kit::Bitmap sheet(51, 16 * 8, kit::colors::Black);
        for (int r = 0; r < 8; ++r) sheet.GetCanvas().Draw(0, 16 * r, Insignia(r));
        kit::SaveBmp(sheet, (root_.Path() / "BMP/MR_CIN.BMP").string());
        // The level picture: a planet's limb and a few stars on black.
        kit::Bitmap level(370, 241, kit::colors::Black);
        kit::Canvas& c = level.GetCanvas();
        c.pen.color = kit::Color(90, 110, 170);
        c.brush.color = kit::Color(40, 60, 120);
        c.brush.style = kit::BrushStyle::Solid;
        c.Ellipse(120, 60, 620, 560);
        for (int i = 0; i < 60; ++i) level.SetPixel((i * 97) % 370, (i * 53) % 60, kit::colors::White);
        kit::SavePng(level, (root_.Path() / "BMP/MENI/SSlevel.JPG").string());
        // The unit pictures of the chart's types, heading 6 of their picture rows; a two-cell
        // ship's stern is the next row's.
        std::map<int, int> rows;
        int next = 1;
        for (int type : {20, 25, 40, 50, 2, 80, 13, 43, 53, 32, 83, 38, 16, 88, 58, 68, 78, 46, 86, 60}) {
            rows[type] = next;
            next += TwoCell(type) ? 2 : 1;
        }
        std::vector<kit::Bitmap> cells(static_cast<std::size_t>(next * 8 + 8), kit::Bitmap(T, T, kit::colors::White));
        for (const auto& [type, row] : rows) {
            UnitTypes[type].PictureRow = static_cast<std::uint8_t>(row);
            const Part front = type >= 80 ? Part::Fighter : TwoCell(type) ? Part::Bow : Part::Whole;
            cells[static_cast<std::size_t>(row * 8 + 6)] = ShipCell(Hull(type, row), front);
            if (TwoCell(type))
                cells[static_cast<std::size_t>(row * 8 + 14)] = ShipCell(Hull(type, row + 1), Part::Stern);
        }
        PlayerUnitImages = kit::ImageList(T, T, true);
        for (const kit::Bitmap& b : cells) PlayerUnitImages.Add(b);
    }
    void WriteScenarios() {
        root_.Write("BAZE/ZEM/A5_OST.TXT", "20 20 1\n1 3 8 8\n1 4 12 12\n0\n0\n0\n0\n0\n");
        ScenarioRecord r;
        r.RecordNumber = 1;
        r.ScenarioId = 21;
        r.GameType = 2;
        r.Title = "NEBULA CROSSING";
        r.PlayerNation = 1;
        r.EnemyNation = 4;
        r.MapNumber = 5;
        r.PlayerObjective.ObjectiveKind = 1;
        r.PlayerObjective.VictoryThreshold = 16;
        root_.WriteBytes("BAZE/SCEN/SCENARIO.FLS", EncodeSpaceScenarioRecord(r));
    }
    // The first pixel of a unit picture that is not transparent white, as drawn at (x, y).
    static void ExpectPicture(const kit::Bitmap& screen, int x, int y, int index) {
        const kit::Bitmap& cell = PlayerUnitImages.Cell(index);
        for (int py = 0; py < cell.Height(); ++py)
            for (int px = 0; px < cell.Width(); ++px)
                if (cell.GetPixel(px, py) != kit::colors::White) {
                    EXPECT_EQ(screen.GetPixel(x + px, y + py), cell.GetPixel(px, py)) << "picture " << index;
                    return;
                }
        ADD_FAILURE() << "picture " << index << " is empty";
    }
    StateScope state_;
    TempDataRoot root_;
};

TEST_F(SpaceLevelScreen, TheChartIsDrawnFromItsFileWithTheBadLinesLeftOutAndToldOnce) {
    Difficulty = 3;
    OpenSpaceLevelScreen(false);
    TF130_TEKST& f = *F130_TEKST;
    ASSERT_TRUE(f.Visible());
    Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_level_chart.png");
    EXPECT_EQ(LevelPanelTop, P);
    EXPECT_EQ(Difficulty, 2);
    EXPECT_TRUE(f.SBtCAD.Visible && f.SBtCAP.Visible && f.SBtADM.Visible && f.LbTEZINA.Visible);
    EXPECT_FALSE(f.Memo.Visible);
    const kit::Bitmap& s = f.Surface();

    // The panels: 5 x 5 cells with one cell between them, three pixels of margin; black around.
    for (int i = 1; i <= 3; ++i) {
        const int left = (6 * i - 5) * T - 3, right = 6 * i * T + 3;
        EXPECT_EQ(s.GetPixel(left, P + 5 * T), PanelFill) << "panel " << i;
        EXPECT_EQ(s.GetPixel(right - 1, P - 3), PanelFill) << "panel " << i;
        EXPECT_EQ(s.GetPixel(left - 1, P + T), kit::colors::Black) << "panel " << i;
        EXPECT_EQ(s.GetPixel(right, P + T), kit::colors::Black) << "panel " << i;
    }
    // A two-cell ship of panel 2 in column 3, row 4: its bow in row 4 and its stern in row 5.
    const int cruiser = UnitTypes[53].PictureRow;
    ExpectPicture(s, T * (6 * 2 + 3 - 6), (4 - 1) * T + P, cruiser * 8 + 6);
    ExpectPicture(s, T * (6 * 2 + 3 - 6), (5 - 1) * T + P, cruiser * 8 + 14);
    // Whole-cell columns: the explorer of panel 1 in column 3, the bomber of panel 3 in column 5.
    ExpectPicture(s, T * 3, P, UnitTypes[20].PictureRow * 8 + 6);
    ExpectPicture(s, T * (18 + 5 - 6), 4 * T + P, UnitTypes[86].PictureRow * 8 + 6);
    // The insignia 74 and 55 pixels above the first cell row, and the grey frame.
    ASSERT_EQ(InsigniaImages.Count(), 8);
    EXPECT_EQ(s.GetPixel(T + 140 + 6, 19 + P - 74 + 5), InsigniaImages.Cell(2).GetPixel(6, 5));
    EXPECT_EQ(s.GetPixel(13 * T + 110 + 30, 38 + P - 74 + 5), InsigniaImages.Cell(6).GetPixel(30, 5));
    EXPECT_EQ(s.GetPixel(7 * T + 80, P - 74 + 7), Grey);
    EXPECT_EQ(s.GetPixel(7 * T + 80 + 50, P - 74 + 7), Grey);
    EXPECT_EQ(s.GetPixel(7 * T + 80 + 25, P - 74 + 7), kit::colors::Black);  // an outline only
    // The bad lines drew nothing: the cells where they would have been keep the panel's colour.
    EXPECT_EQ(s.GetPixel(T * (12 + 2 - 6) + 21, T + P + 21), PanelFill);
    EXPECT_EQ(s.GetPixel(T * (12 + 4 - 6) + 21, 4 * T + P + 21), PanelFill);
    // The level picture in the corner, under the chart.
    EXPECT_EQ(s.GetPixel(420 + 360, 280 + 230), kit::Color(40, 60, 120));

    // One message for the file's bad lines, however often the chart is painted.
    f.Repaint();
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("LEVEL.TXT: line " + std::to_string(FirstBadLine) + ":"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("3 more bad lines"), std::string::npos) << boxes[0];
}

TEST_F(SpaceLevelScreen, MissingPicturesAreToldAndTheChartIsStillDrawn) {
    fs::remove(root_.Path() / "BMP/MENI/SSlevel.JPG");
    fs::remove(root_.Path() / "BMP/MR_CIN.BMP");
    OpenSpaceLevelScreen(false);
    TF130_TEKST& f = *F130_TEKST;
    for (int i = 0; i < 3; ++i) f.Repaint();
    const kit::Bitmap& s = f.Surface();
    ExpectPicture(s, T * 3, P, UnitTypes[20].PictureRow * 8 + 6);
    EXPECT_EQ(s.GetPixel(420 + 360, 280 + 230), kit::colors::Black);
    EXPECT_TRUE(f.SBtCAP.Visible);
    // Each missing file once, the chart's bad lines once.
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 3u);
    std::string all;
    for (const std::string& b : boxes) all += b + "\n";
    EXPECT_NE(all.find("MR_CIN.BMP"), std::string::npos) << all;
    EXPECT_NE(all.find("SSlevel.JPG"), std::string::npos) << all;
    EXPECT_NE(all.find("LEVEL.TXT"), std::string::npos) << all;
}

TEST_F(SpaceLevelScreen, TheMenusGameStartsGoThroughTheChartToTheScenarioSelection) {
    WriteScenarios();
    for (const int gameType : {3, 1, 2}) {
        SCOPED_TRACE("game type " + std::to_string(gameType));
        Difficulty = 1;
        bool chart = false, selection = false;
        auto answerChart = [&chart] {
            chart = true;
            TF130_TEKST& f = *F130_TEKST;
            EXPECT_EQ(f.Tag, 0);
            EXPECT_EQ(Difficulty, 2);
            EXPECT_EQ(f.SBtCAP.Font.size, 14);
            EXPECT_EQ(f.SBtCAP.Font.color, kit::colors::Yellow);
            EXPECT_EQ(f.SBtADM.Font.size, 10);
            EXPECT_EQ(f.SBtADM.Font.color, kit::colors::Red);
            Driver::Click("F130_TEKST", "SBtADM");
            EXPECT_EQ(Difficulty, 3);
            EXPECT_EQ(f.SBtADM.Font.size, 14);
            EXPECT_EQ(f.SBtADM.Font.color, kit::colors::Yellow);
            EXPECT_EQ(f.SBtCAP.Font.size, 10);
            EXPECT_EQ(f.SBtCAP.Font.color, kit::colors::Red);
            // The form's free area does not act as OK.
            Driver::ClickAt(400, 420);
            EXPECT_TRUE(f.Visible());
            Driver::Click("F130_TEKST", "Button1");
        };
        Driver::OnModal("F04_SIDE", [&selection, gameType] {
            selection = true;
            EXPECT_EQ(InsigniaImages.Count(), 0);  // released by the chart's OK
            EXPECT_EQ(F04_SIDE->Tag, 0);           // shown as it was
            EXPECT_EQ(SelectionRowCount, gameType == 2 ? 1 : 0);
            // The panel's labels of the game type: a campaign shows no resource and no enemy flag.
            const TF04_SIDE& f = *F04_SIDE;
            EXPECT_TRUE(f.lbOBJ1.Visible && f.lbTIME.Visible && f.LbVS.Visible && f.IM1zastava.Visible);
            EXPECT_EQ(f.Label1.Visible, gameType != 3);
            EXPECT_EQ(f.lbPARE.Visible, gameType != 3);
            EXPECT_EQ(f.IM2zastava.Visible, gameType != 3);
            Driver::Click("F04_SIDE", "SBtBACK");
        });
        if (gameType == 3) {
            // NEW CAMPAIGN shows the chart modelessly.
            F2_MENI->SBtCAMPClick();
            ASSERT_TRUE(F130_TEKST->Visible());
            answerChart();
        } else {
            Driver::OnModal("F130_TEKST", answerChart);
            if (gameType == 1) F2_MENI->SBtDEATHClick();
            if (gameType == 2) F2_MENI->BTsSCENClick();
        }
        EXPECT_EQ(GameType, gameType);
        EXPECT_TRUE(chart);
        EXPECT_TRUE(selection);
        EXPECT_FALSE(F130_TEKST->Visible());
        EXPECT_EQ(Difficulty, 3);
    }
}

TEST_F(SpaceLevelScreen, TheNationTextShowsThePlayersFileAndItsOkOpensTheBriefing) {
    root_.Write("BAZE/TXT/GB.TXT", "FIRST LINE\r\nSECOND LINE\r\n");
    kit::App::CreateForm(F08_UVOD);
    PlayerNation = 3;
    Difficulty = 3;
    F130_TEKST->Tag = 1;
    F130_TEKST->Show();
    TF130_TEKST& f = *F130_TEKST;
    EXPECT_EQ(Difficulty, 2);
    EXPECT_TRUE(f.Memo.Visible);
    EXPECT_FALSE(f.SBtCAP.Visible || f.LbTEZINA.Visible);
    EXPECT_EQ(f.Memo.Lines, (std::vector<std::string>{"FIRST LINE", "SECOND LINE"}));
    Driver::Click("F130_TEKST", "Memo");
    EXPECT_TRUE(f.Visible());
    bool briefing = false;
    Driver::OnModal("F08_UVOD", [&briefing] {
        briefing = true;
        Driver::GetForm("F08_UVOD").Close();
    });
    Driver::Click("F130_TEKST", "Button1");
    EXPECT_TRUE(briefing);
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(f.Memo.Lines.empty());
}

}  // namespace

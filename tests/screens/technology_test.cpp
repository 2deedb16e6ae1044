// The technology centre: the refusals in their order, a purchase raising the player's bonuses and
// the units already on the map, owned bytes no save should hold, and the screen itself over the
// data tree (its grid and details panel, a refusal's message, a change of kind, a missing picture,
// the space layout).
#include "screens/technology.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/message_form.h"
#include "screens/technology_catalogue.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/tech_bonus.h"
#include "state/unit_creation.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/headless_scope.h"
#include "tests/support/naval_screens.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

class Technology : public ::testing::Test {
protected:
    void SetUp() override { Use(false); }

    // The program's unit table and catalogue, the player's bonuses cleared, no units.
    static void Use(bool space) {
        SpaceMode = space ? 1 : 0;
        FillUnitTypeTable();
        ClearGameState();
        ClearTechBonus();
        GameType = 0;  // units get no names from the name files
        CurrentMission = ScenarioRecord{};
        MessageCode = 0;
        TechMessageLines = {};
        BuildTechnologyTable();
    }
    static UnitObject& Place(UnitId id, UnitTypeId type, std::uint8_t armour) {
        UnitObject& u = UnitObjects[id];
        u.InUse = 1;
        u.TypeId = type;
        u.Armour = armour;
        const int slot = id > EnemyIdBase ? id - EnemyIdBase : id - PlayerIdBase;
        if (id > EnemyIdBase)
            EnemyUnitCount = std::max<int>(EnemyUnitCount, slot);
        else
            PlayerUnitCount = std::max<int>(PlayerUnitCount, slot);
        return u;
    }
    // The row of the list of a kind that holds a class and level; 0 when none does.
    static int RowOf(int kind, int cls, int level) {
        BuildTechnologyList(kind);
        CurrentTechKind = static_cast<std::uint8_t>(kind);
        for (int row = 1; row <= TechnologyOfferCount; ++row)
            if (TechnologyOffers[row].Class == cls && TechnologyOffers[row].Level == level) return row;
        return 0;
    }
    static int MessageBoxes() { return static_cast<int>(kit::Headless::RecordsOf("messagebox").size()); }

    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(Technology, TheRefusalsComeInTheirOrderAndChangeNothing) {
    // Each case fails the check named and, where the order lets it, also every check after it:
    // the first failing check is the one told.
    struct Case {
        const char* check;
        int cls, level;  // an armour technology
        int owned;       // the player's armour level of the class
        std::int32_t points;
        std::uint8_t condition;
        std::uint8_t message;  // 0: bought
        const char* line1;
        const char* line2;
    };
    const Case cases[] = {
        {"owned", 1, 1, 1, 0, 11, 96, "You already have", "this technology"},
        {"owned above it", 1, 1, 2, 0, 11, 96, "You already have", "this technology"},
        {"previous level missing", 1, 2, 0, 0, 11, 97, "You should have ", "Extended Armor 1 first."},
        {"two levels missing", 0, 3, 0, 0, 11, 97, "You should have ", "Extended Armor 2 first."},
        {"level 3 over level 1", 0, 3, 1, 0, 11, 97, "You should have ", "Extended Armor 2 first."},
        {"points", 1, 1, 0, 29, 11, 57, "", ""},
        {"condition 11", 1, 1, 0, 30, 11, 251, "", ""},
        {"condition 12", 1, 1, 0, 30, 12, 252, "", ""},
        {"condition 13", 1, 1, 0, 30, 13, 253, "", ""},
        {"condition 14", 1, 1, 0, 30, 14, 254, "", ""},
        {"no purchases binds units only", 1, 1, 0, 30, 1, 0, "", ""},
        {"no aircraft binds units only", 8, 1, 0, 55, 3, 0, "", ""},
        {"condition 15", 1, 1, 0, 30, 15, 0, "", ""},
        {"the last points", 1, 2, 1, 40, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerProductionPoints = c.points;
        CurrentMission.MissionCondition = c.condition;
        SetTechBonus(1, c.cls, TechArmour, static_cast<std::uint8_t>(c.owned));
        UnitObject& sub = Place(PlayerIdBase + 1, 13, 2);
        const int row = RowOf(TechArmour, c.cls, c.level);
        ASSERT_NE(row, 0) << c.check;
        EXPECT_EQ(CanBuyTechnology(row), c.message == 0) << c.check;
        EXPECT_EQ(MessageCode, c.message) << c.check;
        EXPECT_EQ(TechMessageLines[0], c.line1) << c.check;
        EXPECT_EQ(TechMessageLines[1], c.line2) << c.check;
        if (c.message == 0) continue;
        MessageCode = 0;
        EXPECT_FALSE(BuyTechnology(row)) << c.check;
        EXPECT_EQ(PlayerProductionPoints, c.points) << c.check;
        EXPECT_EQ(TechBonusTable[1][c.cls][0], c.owned) << c.check;
        EXPECT_EQ(sub.Armour, 2) << c.check;
        EXPECT_EQ(MessageBoxes(), 0) << c.check;
    }
}

TEST_F(Technology, BuyingTheFirstSubmarineArmourSpendsTheLastPointsAndArmoursEverySubmarine) {
    PlayerProductionPoints = 30;
    UnitObject& damaged = Place(PlayerIdBase + 1, 13, 2);  // a Submarine, type armour 4
    UnitObject& whole = Place(PlayerIdBase + 2, 18, 5);    // a Fleet Submarine, type armour 5
    UnitObject& destroyer = Place(PlayerIdBase + 3, 43, 5);
    UnitObject& enemy = Place(EnemyIdBase + 1, 13, 4);
    const int row = RowOf(TechArmour, 1, 1);
    ASSERT_TRUE(BuyTechnology(row));
    EXPECT_EQ(PlayerProductionPoints, 0);
    EXPECT_EQ(GetTechBonus(1, 13, TechArmour), 1);
    EXPECT_EQ(GetTechBonus(2, 13, TechArmour), 0);
    // The list was rebuilt: the row owned, the next level open.
    EXPECT_EQ(TechnologyOffers[row].Status, TechAchieved);
    EXPECT_EQ(TechnologyOffers[row + 1].Status, TechAvailable);
    EXPECT_EQ(TechnologyOffers[row + 1].Level, 2);
    // A purchase adds one point and repairs no damage.
    EXPECT_EQ(damaged.Armour, 3);
    EXPECT_EQ(whole.Armour, 6);
    EXPECT_EQ(damaged.ArmourLevel, 1);
    EXPECT_EQ(destroyer.Armour, 5);
    EXPECT_EQ(enemy.Armour, 4);
    EXPECT_EQ(MessageCode, 0);

    // A submarine built afterwards starts from its type's armour and the bonus.
    ASSERT_TRUE(CreateUnitObject(PlayerIdBase + 4, 10, 0));
    EXPECT_EQ(UnitObjects[PlayerIdBase + 4].Armour, 3 + 1);  // a Light Submarine, type armour 3
}

TEST_F(Technology, EachKindRaisesItsValueOfTheClassesUnitsOnTheMap) {
    // The unit table's value plus the bonus bought; fire, speed, radar and energy are set in full.
    struct Case {
        bool space;
        int kind, cls;
        UnitTypeId type;
        std::int32_t price;
        int base, bonus;
    };
    const Case cases[] = {
        {false, TechArmour, 5, 53, 65, 7, 1},    // Cruiser, armour 7
        {false, TechFire, 1, 13, 78, 3, 1},      // Submarine, fire 3
        {false, TechSpeed, 2, 30, 52, 2, 1},     // Frigate, speed 2: class 2 reaches 20..30
        {false, TechRadar, 4, 43, 100, 1, 1},    // Destroyer, radar 1
        {true, TechArmour, 10, 37, 550, 16, 1},  // Planet WarStar, shield 16
        {true, TechSpeed, 3, 30, 600, 3, 1},     // Light Frigate, speed 3: class 3 in space
        {true, TechFifth, 1, 13, 310, 30, 20},   // Stealth, energy 30
    };
    for (const Case& c : cases) {
        Use(c.space);
        const std::string where = std::string(c.space ? "space" : "naval") + " kind " + std::to_string(c.kind);
        PlayerProductionPoints = c.price;
        UnitObject& u = Place(PlayerIdBase + 1, c.type, UnitTypes[c.type].TypeArmour);
        ASSERT_TRUE(BuyTechnology(RowOf(c.kind, c.cls, 1))) << where;
        EXPECT_EQ(PlayerProductionPoints, 0) << where;
        EXPECT_EQ(GetTechBonus(1, c.type, c.kind), c.bonus) << where;
        const int values[] = {0, u.Armour, u.FirePoints, u.Speed, u.RadarRange, u.FifthValue};
        EXPECT_EQ(values[c.kind], c.base + c.bonus) << where;
    }
}

TEST_F(Technology, TheSpaceProgramTellsTheOwnedAndPreviousRefusalsInMessageBoxes) {
    Use(true);
    PlayerProductionPoints = 5000;
    SetTechBonus(1, 1, TechFifth, 20);
    EXPECT_FALSE(CanBuyTechnology(RowOf(TechFifth, 1, 1)));
    EXPECT_FALSE(CanBuyTechnology(RowOf(TechArmour, 0, 2)));
    const std::vector<std::string> boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("You already have this technology"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[1].find("You should have Extended Shield 1 first."), std::string::npos) << boxes[1];
    EXPECT_EQ(MessageCode, 0);
    EXPECT_EQ(PlayerProductionPoints, 5000);
}

TEST_F(Technology, ARowOutsideTheListBuysNothingAndTellsNothing) {
    PlayerProductionPoints = 1000;
    BuildTechnologyList(TechRadar);  // 10 rows
    for (int row : {0, -1, 11, TechnologyOfferLimit, TechnologyOfferLimit + 1, 1000}) {
        EXPECT_FALSE(BuyTechnology(row)) << row;
        EXPECT_EQ(MessageCode, 0) << row;
    }
    BuildTechnologyList(TechFifth);  // the naval catalogue has none
    EXPECT_FALSE(BuyTechnology(1));
    EXPECT_EQ(PlayerProductionPoints, 1000);
    EXPECT_EQ(MessageBoxes(), 0);
}

TEST_F(Technology, OwnedBytesNoSaveShouldHoldGiveAStatusAndIndexNothing) {
    // A corrupt saved game may hold any byte: every one gives one of the three statuses, and a
    // level above the catalogue's top counts as owned.
    for (const bool space : {false, true}) {
        for (const int owned : {4, 7, 99, 200, 255}) {
            Use(space);
            for (int cls = 0; cls <= TechCategoryMax; ++cls)
                for (int kind = 1; kind <= TechKindCount; ++kind)
                    SetTechBonus(1, cls, kind, static_cast<std::uint8_t>(owned));
            PlayerProductionPoints = 100000;
            for (int kind = 1; kind <= TechKindCount; ++kind) {
                const int n = BuildTechnologyList(kind);
                for (int row = 1; row <= n; ++row) {
                    EXPECT_EQ(TechnologyOffers[row].Status, TechAchieved) << owned << " kind " << kind;
                    EXPECT_FALSE(BuyTechnology(row)) << owned << " kind " << kind << " row " << row;
                }
            }
            EXPECT_EQ(PlayerProductionPoints, 100000);
        }
    }
}

}  // namespace

using kit::Driver;

namespace {

// The screen over the built data tree, opened as the headquarters opens it.
class TechnologyScreen : public ::testing::Test {
protected:
    void SetUp() override { Open(false); }
    // The space program's screen is drawn over the naval sprite sheets: its own are not made yet.
    void Open(bool space) {
        if (space) {
            SKIP_UNLESS_SPACE_BUILT({"BMP/MENI/ssTECH.JPG", "BMP/ssMR_POZ.BMP"});
        } else {
            SKIP_UNLESS_BUILT({"BMP/MENI2/ssTECH.JPG"});
        }
        screens_.Start(1024, 768);
        SpaceMode = space ? 1 : 0;
        if (space) {
            // The space program's own tree, cells and pictures.
            kit::DataPath::SetRoot(data_tree::Space);
            AppFolder = kit::DataPath::Root();
            TileSize = SmallTileSize;
        }
        screens_.LoadSprites();
        FillUnitTypeTable();
        GameType = 2;
        PlayerNation = 1;
        CurrentMission = ScenarioRecord{};
        ClearTechBonus();
        kit::App::CreateForm(F70_PORUKA);
        kit::App::CreateForm(F_TECH);
    }
    static kit::DrawGrid& Grid() { return Driver::Get<kit::DrawGrid>("F_TECH", "DG1"); }
    // A pixel of the form's surface, in form coordinates.
    static kit::Color FormPixel(int x, int y) { return F_TECH->Surface().GetCanvas().GetPixel(x, y); }
    static kit::Color GridPixel(int x, int y) { return Grid().Canvas().GetPixel(x, y); }

    StateScope state_;
    NavalScreens screens_;
};

TEST_F(TechnologyScreen, TheArmourListOpensWithItsStatusesAndABuyTurnsARowTeal) {
    PlayerProductionPoints = 430;
    SetTechBonus(1, 0, TechArmour, 1);  // transporters own level 1
    UnitObjects[PlayerIdBase + 1].InUse = 1;
    UnitObjects[PlayerIdBase + 1].TypeId = 13;
    UnitObjects[PlayerIdBase + 1].Armour = 4;
    PlayerUnitCount = 1;
    Driver::OnModal("F_TECH", [] {
        EXPECT_EQ(CurrentTechKind, TechArmour);
        EXPECT_EQ(Grid().RowCount, 24 + 1);
        EXPECT_EQ(Grid().Row, 1);
        EXPECT_EQ(Driver::Get<kit::Label>("F_TECH", "lbPare").Caption, " Available Production Points: 430 PP ");
        EXPECT_EQ(Driver::Get<kit::Label>("F_TECH", "Label1").Caption, "Technology Center - United States");
        // Rows 1..3 are the transporters' levels: owned, open, locked; row 4 the submarines' first.
        Grid().Select(0, 4);
        Driver::Click("F_TECH", "sbt_kupi");
        EXPECT_EQ(Driver::Get<kit::Label>("F_TECH", "lbPare").Caption, " Available Production Points: 400 PP ");
        EXPECT_EQ(UnitObjects[PlayerIdBase + 1].Armour, 5);
        Driver::Click("F_TECH", "sbt_kupi");  // owned now: refused
        Driver::Run(10);
        const kit::Rect owned = Grid().CellRect(5, 1), open = Grid().CellRect(5, 2), locked = Grid().CellRect(5, 3),
                        bought = Grid().CellRect(5, 4);
        EXPECT_EQ(GridPixel(owned.right - 3, owned.top + 20), kit::colors::Teal);
        EXPECT_EQ(GridPixel(open.right - 3, open.top + 20), kit::colors::Silver);
        EXPECT_EQ(GridPixel(locked.right - 3, locked.top + 20), kit::colors::Gray);
        EXPECT_EQ(GridPixel(bought.right - 3, bought.top + 20), kit::colors::Teal);
        EXPECT_EQ(GridPixel(open.right - 3, open.top + 32), kit::colors::Navy);  // the underline
        // The legend's three boxes.
        EXPECT_EQ(FormPixel(425, 305), kit::colors::Teal);
        EXPECT_EQ(FormPixel(425, 321), kit::colors::Silver);
        EXPECT_EQ(FormPixel(425, 337), kit::colors::Gray);
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/technology.png");
        Driver::Click("F_TECH", "sbt_krajF");
    });
    Driver::OnModal("F70_PORUKA", [] {
        EXPECT_EQ(MessageCode, 96);
        Driver::ClickAt(400, 300);
    });
    F_TECH->ShowModal();
    EXPECT_EQ(PlayerProductionPoints, 400);
    EXPECT_EQ(GetTechBonus(1, 13, TechArmour), 1);
    EXPECT_TRUE(F_TECH->PanelBitmap.Empty());
}

}  // namespace

namespace {

TEST_F(TechnologyScreen, ARefusalsMessageKeepsTheKindAndTheRowChosen) {
    PlayerProductionPoints = 0;
    Driver::OnModal("F_TECH", [] {
        Driver::Click("F_TECH", "sbt_speed");
        Grid().Select(0, 3);                  // the first speed technology of class 2, for 52
        Driver::Click("F_TECH", "sbt_kupi");  // too few points: the message form comes and goes
        EXPECT_EQ(MessageCode, 57);
        EXPECT_EQ(CurrentTechKind, TechSpeed);
        EXPECT_EQ(Grid().RowCount, 22 + 1);
        EXPECT_EQ(Grid().Row, 3);
        Driver::Click("F_TECH", "sbt_krajF");
    });
    Driver::OnModal("F70_PORUKA", [] { Driver::ClickAt(400, 300); });
    F_TECH->ShowModal();
}

TEST_F(TechnologyScreen, AShorterListAfterAChangeOfKindSelectsItsFirstRow) {
    PlayerProductionPoints = 1000;
    Driver::OnModal("F_TECH", [] {
        Driver::Click("F_TECH", "sbt_speed");
        Grid().Select(0, 22);
        Driver::Click("F_TECH", "sbt_radar");
        EXPECT_EQ(Grid().RowCount, 10 + 1);
        EXPECT_EQ(Grid().Row, 1);
        Driver::Click("F_TECH", "sbt_kupi");  // the first radar technology, class 1
        Driver::Click("F_TECH", "sbt_krajF");
    });
    F_TECH->ShowModal();
    EXPECT_EQ(PlayerProductionPoints, 1000 - 101);
    EXPECT_EQ(TechBonusTable[1][1][TechRadar - 1], 1);
}

TEST_F(TechnologyScreen, ThePanelAndThePictureAreMadeOnceAnOpening) {
    PlayerProductionPoints = 0;
    const std::uint32_t* panel = nullptr;
    const std::uint32_t* picture = nullptr;
    Driver::OnModal("F_TECH", [&] {
        F_TECH->Repaint();
        panel = F_TECH->PanelBitmap.Data();
        picture = F_TECH->BackgroundPicture.Data();
        ASSERT_NE(picture, nullptr);
        for (int k = 1; k <= 4; ++k) {
            Grid().Select(0, k);
            F_TECH->Repaint();
        }
        Driver::Click("F_TECH", "sbt_kupi");  // a message form over the screen, then its activation
        F_TECH->Repaint();
        EXPECT_EQ(F_TECH->PanelBitmap.Data(), panel);
        EXPECT_EQ(F_TECH->BackgroundPicture.Data(), picture);
        Driver::Click("F_TECH", "sbt_krajF");
    });
    Driver::OnModal("F70_PORUKA", [] { Driver::ClickAt(400, 300); });
    F_TECH->ShowModal();
    EXPECT_TRUE(F_TECH->PanelBitmap.Empty());
    EXPECT_TRUE(F_TECH->BackgroundPicture.Empty());
}

TEST_F(TechnologyScreen, AMissingPictureIsToldOnceByNameAndTheScreenDrawnWithoutIt) {
    TempDataRoot empty;  // no pictures at all
    for (int opening = 1; opening <= 2; ++opening) {
        Driver::OnModal("F_TECH", [] {
            F_TECH->Repaint();
            F_TECH->Repaint();
            EXPECT_EQ(FormPixel(425, 305), kit::colors::Teal);  // the legend is there
            EXPECT_EQ(Grid().RowCount, 24 + 1);
            Driver::Click("F_TECH", "sbt_krajF");
        });
        F_TECH->ShowModal();
    }
    const std::vector<std::string> boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("ssTECH.JPG"), std::string::npos) << boxes[0];
}

// The space program's layout over its own data tree: the space catalogue and buttons, an energy
// technology bought.
class TechnologySpaceScreen : public TechnologyScreen {
protected:
    void SetUp() override { Open(true); }
};

TEST_F(TechnologySpaceScreen, TheSpaceLayoutSellsEnergyFromItsOwnButtons) {
    PlayerProductionPoints = 2000;
    SetTechBonus(1, 1, TechArmour, 1);
    UnitObjects[PlayerIdBase + 1].InUse = 1;
    UnitObjects[PlayerIdBase + 1].TypeId = 13;
    PlayerUnitCount = 1;
    Driver::OnModal("F_TECH", [] {
        EXPECT_EQ(Grid().RowCount, 27 + 1);
        Driver::Click("F_TECH", "btFuel");
        EXPECT_EQ(CurrentTechKind, TechFifth);
        EXPECT_EQ(Grid().RowCount, 8 + 1);
        Driver::Click("F_TECH", "btKUPI");  // row 1: class 1 for 310
        EXPECT_EQ(Driver::Get<kit::Label>("F_TECH", "lbPare").Caption, " Available Production Points: 1690 PP ");
        Driver::Click("F_TECH", "btOKL");
        Grid().Select(0, 5);
        Driver::Run(10);
        // Each row shows its class's first type from the space program's unit pictures: the
        // transporters' first row, a Light Transporter (type 2), heading east.
        const kit::Rect cell = Grid().CellRect(1, 1);
        ASSERT_FALSE(cell.Empty());
        int drawn = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x)
                if (GridPixel(cell.left + 3 + x, cell.top + 5 + y) != kit::colors::Silver) ++drawn;
        EXPECT_GT(drawn, 40) << "no class picture in the grid";
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/technology_space.png");
        Driver::Click("F_TECH", "btKraj");
    });
    F_TECH->ShowModal();
    EXPECT_EQ(TechBonusTable[1][1][TechFifth - 1], 20);
    EXPECT_EQ(UnitObjects[PlayerIdBase + 1].FifthValue, 30 + 20);
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
}

}  // namespace

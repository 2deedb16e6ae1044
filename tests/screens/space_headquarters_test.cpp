// The space program's headquarters over its built data tree: the first mission's order of battle
// on the black form with the right column's picture, written to build/shots/quorvex_hq.png. Every
// button caption and every header of the list reads against what is drawn behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/headquarters.h"
#include "screens/technology.h"
#include "state/game_state.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/scenario_choice.h"
#include "tests/support/space_screens.h"
#include "tests/support/state_scope.h"

namespace {

using kit::Driver;

double Luminance(kit::Color c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(kit::Color a, kit::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of text in colour ink against the median luminance of the pixels of the area that
// are not ink-like (the ground the text is written on).
// Without ink in the area (a caption not drawn) it is 1.
double TextContrast(const kit::Bitmap& screen, kit::Rect area, kit::Color ink) {
    std::vector<double> ground;
    int inked = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const kit::Color p = screen.GetPixel(x, y);
            if (Contrast(p, ink) > 1.5)
                ground.push_back(Luminance(p));
            else
                ++inked;
        }
    if (ground.empty() || inked < 20) return 1.0;
    std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
    const double lg = ground[ground.size() / 2], li = Luminance(ink);
    return (std::max(lg, li) + 0.05) / (std::min(lg, li) + 0.05);
}

class SpaceHeadquarters : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_SPACE_BUILT({"BAZE/SCEN/SCENARIO.FLS", "BMP/MENI/HQ.BMP"});
        previousRoot_ = kit::DataPath::Root();
        space_screens::StartHeadless(800, 600);
    }
    void TearDown() override {
        kit::Headless::Stop();
        F95_HQ = nullptr;
        F_TECH = nullptr;
        if (!previousRoot_.empty()) kit::DataPath::SetRoot(previousRoot_);
    }
    std::string previousRoot_;
    StateScope state_;
};

TEST_F(SpaceHeadquarters, EveryCaptionAndHeaderReadsOnWhatIsBehindIt) {
    kit::App::CreateForm(F95_HQ);
    for (const std::uint8_t gameType : {2, 1}) {
        ClearGameState();
        ClearMissionState();
        ASSERT_NO_FATAL_FAILURE(space_screens::StartFirstSpaceMission(gameType));
        const std::string game = gameType == 1 ? "death match" : "mission";
        Driver::OnModal("F95_HQ", [&] {
            const kit::Form& hq = *F95_HQ;
            const kit::Bitmap& screen = kit::App::Screen();
            if (gameType == 2) Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_hq.png");
            // A death match writes the two exits in yellow, a mission in black: both read.
            for (const char* name : {"BTobj", "btORDER", "btLOSSES", "btHELP", "btBUY", "sbtTECH", "sbtTUTOR",
                                     "btRETURN", "btEND", "btWIN"}) {
                const kit::Control& b = Driver::Find("F95_HQ", name);
                const kit::Point o = b.ScreenOrigin();
                const double ratio =
                    TextContrast(screen, {o.x + 4, o.y + 4, o.x + b.Width - 4, o.y + b.Height - 4}, b.Font.color);
                EXPECT_GE(ratio, 4.0) << game << ": " << name << " reads at " << ratio << ":1";
            }
            // The list's headers on the black form: Fire, Armor, Speed and Energy from x 179 on.
            const kit::Point o{hq.Left, hq.Top};
            for (const int x : {179, 214, 254, 295}) {
                int lit = 0;
                for (int y = 56; y < 70; ++y)
                    for (int dx = 0; dx < 30; ++dx) lit += Luminance(screen.GetPixel(o.x + x + dx, o.y + y)) > 0.1;
                EXPECT_GT(lit, 10) << game << ": the header at x " << x << " does not show on the black form";
            }
            Driver::Click("F95_HQ", "btRETURN");
        });
        F95_HQ->ShowModal();
    }
}

TEST_F(SpaceHeadquarters, AColumnOfTwentyOneUnitsFitsTheForm) {
    ASSERT_NO_FATAL_FAILURE(space_screens::StartFirstSpaceMission(2));
    // Slots 1..21 in use: the first column is full and nothing starts the second.
    for (int s = 1; s <= 42; ++s) UnitObjects[PlayerIdBase + s].InUse = 0;
    for (int s = 1; s <= 21; ++s) {
        UnitObjects[PlayerIdBase + s] = UnitObjects[PlayerIdBase + 1];
        UnitObjects[PlayerIdBase + s].InUse = 1;
    }
    kit::App::CreateForm(F95_HQ);
    Driver::OnModal("F95_HQ", [] {
        const kit::Bitmap& screen = kit::App::Screen();
        const kit::Form& hq = *F95_HQ;
        // The yellow ground of the last row's type code lies inside the form, above its bottom.
        int yellow = 0, lowest = 0;
        for (int y = hq.Top + 72; y < hq.Top + hq.Height; ++y)
            for (int x = hq.Left + 10; x < hq.Left + 24; ++x)
                if (screen.GetPixel(x, y) == kit::colors::Yellow) {
                    ++yellow;
                    lowest = y - hq.Top;
                }
        EXPECT_GT(yellow, 0);
        EXPECT_GT(lowest, 72 + 20 * 21) << "the twenty-first row is not drawn";
        EXPECT_LT(lowest, hq.Height);
        Driver::Click("F95_HQ", "btRETURN");
    });
    F95_HQ->ShowModal();
}

TEST_F(SpaceHeadquarters, TheTechnologyCenterOpensOverItsOwnPicture) {
    ASSERT_NO_FATAL_FAILURE(space_screens::StartFirstSpaceMission(2));
    kit::App::CreateForm(F95_HQ);
    kit::App::CreateForm(F_TECH);
    bool shown = false;
    Driver::OnModal("F95_HQ", [&] {
        Driver::OnModal("F_TECH", [&] {
            shown = true;
            Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_technology.png");
            // "Applies to:" shows each type's picture left of its name: the panel is not bare
            // sky there.
            const kit::Form& tech = *F_TECH;
            const kit::Bitmap& screen = kit::App::Screen();
            int lit = 0;
            for (int y = tech.Top + 160; y < tech.Top + 330; ++y)
                for (int x = tech.Left + 490; x < tech.Left + 540; ++x) lit += Luminance(screen.GetPixel(x, y)) > 0.3;
            EXPECT_GT(lit, 400) << "no unit pictures beside the names";
            Driver::Click("F_TECH", "btKraj");
        });
        Driver::Click("F95_HQ", "sbtTECH");
        Driver::Click("F95_HQ", "btRETURN");
    });
    F95_HQ->ShowModal();
    EXPECT_TRUE(shown);
    const auto messages = kit::Headless::RecordsOf("messagebox");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace

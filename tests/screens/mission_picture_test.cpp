// The mission picture screen headless: the picture code of a scenario, the caption by game type,
// the picture centred on the 800 x 595 area (an 800 x 600 one two pixels up), a click closing it,
// and a missing picture told once by name while the screen still opens and closes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "screens/mission_picture.h"
#include "state/game_state.h"
#include "state/scenario_records.h"
#include "tests/support/data_tree.h"
#include "tests/support/naval_forms.h"
#include "tests/support/shots.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

using kit::Driver;

TEST(MissionPictureCode, GivesTheTablesCodeWithItsCaseOrTheFallback) {
    struct Case {
        std::uint16_t id;
        const char* code;
    };
    for (const Case& k : {Case{37, "X37"}, Case{500, "B100"}, Case{40, "X46"}, Case{42, "x42"}, Case{75, "u105"},
                          Case{218, "b101"}, Case{10, "U121"}, Case{492, "G106"}, Case{0, "B100"}, Case{38, "B100"}}) {
        ShortString<4> code;
        BriefingPictureCode(k.id, code);
        EXPECT_EQ(code.Str(), k.code) << k.id;
    }
}

class MissionPicture : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetNavalForms();
        kit::Headless::Start(800, 600);
        AppFolder = kit::DataPath::Root();
        kit::App::CreateForm(F_JPG);
        CurrentMission.Title = "HAWAII ATTACK";
    }
    void TearDown() override {
        kit::Headless::Stop();
        ForgetNavalForms();
    }
    // A flat picture of w x h whose row y has the colour (10, y % 250, 200).
    void WritePicture(const std::string& code, int w, int h) {
        kit::Bitmap b(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) b.SetPixel(x, y, kit::Color{10, static_cast<std::uint8_t>(y % 250), 200});
        std::filesystem::create_directories(root_.Path() / "BMP" / "1");
        kit::SaveBmp(b, (root_.Path() / "BMP" / "1" / (code + ".JPG")).string());
    }
    StateScope state_;
    TempDataRoot root_;
};

TEST_F(MissionPicture, TheCaptionNamesTheGameTypeAndTheMission) {
    struct Case {
        std::uint8_t gameType;
        const char* caption;
    };
    for (const Case& k : {Case{1, "DEATH-MATCH: HAWAII ATTACK"}, Case{2, "MISSION: HAWAII ATTACK"},
                          Case{3, "CAMPAIGN MISSION: HAWAII ATTACK"}}) {
        GameType = k.gameType;
        Driver::OnModal("F_JPG", [&] {
            EXPECT_EQ(F_JPG->Label1.Caption, k.caption);
            Driver::ClickAt(400, 300);
        });
        F_JPG->ShowModal();
        EXPECT_FALSE(F_JPG->Visible());
    }
}

TEST_F(MissionPicture, ThePictureIsCentredOnTheAreaAboveTheCaption) {
    GameType = 2;
    struct Case {
        std::uint16_t scenario;
        const char* code;
        int w, h;
        int left, top;  // where the picture's corner lands
    };
    for (const Case& k :
         {Case{37, "X37", 800, 600, 0, -2}, Case{500, "B100", 400, 300, 200, 147}, Case{42, "x42", 641, 481, 79, 57}}) {
        SCOPED_TRACE(k.code);
        ScenarioId = k.scenario;
        WritePicture(k.code, k.w, k.h);
        Driver::OnModal("F_JPG", [&] {
            const kit::Bitmap& s = F_JPG->Surface();
            // The picture's row 10 at its place, and the black form beside a smaller one.
            EXPECT_EQ(s.GetPixel(k.left + 5, k.top + 10), (kit::Color{10, 10, 200}));
            if (k.left > 0) {
                EXPECT_EQ(s.GetPixel(k.left - 1, k.top + 10), kit::colors::Black);
            }
            if (k.w == 800) Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/mission_picture_placement.png");
            Driver::Click("F_JPG", "Label2");
        });
        F_JPG->ShowModal();
        EXPECT_FALSE(F_JPG->Visible());
    }
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
}

TEST_F(MissionPicture, AMissingPictureIsToldOnceAndAClickStillCloses) {
    GameType = 2;
    ScenarioId = 37;
    for (int opening = 0; opening < 2; ++opening) {
        Driver::OnModal("F_JPG", [] {
            F_JPG->Repaint();
            Driver::ClickAt(400, 300);
        });
        F_JPG->ShowModal();
        EXPECT_FALSE(F_JPG->Visible());
    }
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("X37.JPG"), std::string::npos) << boxes[0];
}

// The shipped picture of a mission, as the screen shows it.
TEST_F(MissionPicture, TheShippedPictureOfAMissionIsShown) {
    SKIP_UNLESS_BUILT({"BMP/1/X37.JPG"});
    kit::DataPath::SetRoot(data_tree::Naval);
    AppFolder = kit::DataPath::Root();
    GameType = 2;
    ScenarioId = 37;
    Driver::OnModal("F_JPG", [] {
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/mission_picture.png");
        Driver::ClickAt(400, 300);
    });
    F_JPG->ShowModal();
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
}

}  // namespace

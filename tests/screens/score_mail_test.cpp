// The score e-mail form: SEND hands the mail to the desktop's mail program, here a stand-in
// xdg-email that the test puts first on PATH and that writes down every argument it gets; a
// missing program and a failing one are told to the player; typed quotes and control characters
// never reach the mail program.
#include "screens/score_mail.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/launcher.h"
#include "platform/picture.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "tests/support/shots.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

namespace fs = std::filesystem;

const char* const Address = "scores@tidewater-signal.example";

class ScoreMailForm : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Headless::Start(800, 600);
        SpaceMode = 1;
        AppFolder = root_.Path().string();
        GlobalConfig.ScoreMailAddress = Address;
        // A plain stand-in for the space menu's picture, so the form paints as it will.
        fs::create_directories(root_.Path() / "BMP" / "MENI");
        kit::SaveBmp(kit::Bitmap(596, 456, kit::Color{16, 24, 64}), (root_.Path() / "BMP/MENI/Ssmeni.BMP").string());
        bin_ = root_.Path() / "bin";
        empty_ = root_.Path() / "nothing";
        fs::create_directories(bin_);
        fs::create_directories(empty_);
        args_ = root_.Path() / "args.txt";
        const char* path = std::getenv("PATH");
        path_ = path != nullptr ? path : "";
        kit::Launcher::SetHeadlessRealRuns(true);
        // The mail program's end is waited for, so the test reads what it did at once.
        kit::Launcher::SetWaitLimitMs(5000);
        kit::App::CreateForm(FSUBMIT);
        FSUBMIT->Show();
    }
    void TearDown() override {
        setenv("PATH", path_.c_str(), 1);
        kit::Launcher::SetHeadlessRealRuns(false);
        kit::Launcher::SetWaitLimitMs(0);
        kit::Headless::Stop();
        FSUBMIT = nullptr;
    }
    // The stand-in xdg-email: writes each argument in brackets, then exits with the status.
    void FakeMailProgram(int status) const {
        const fs::path script = bin_ / "xdg-email";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > '" << args_.string()
                              << "'\nexit " << status << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    std::string ArgsSeen() const {
        std::ifstream in(args_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Table(int n) const { return (root_.Path() / "BAZE" / ("SK" + std::to_string(n) + ".OBJ")).string(); }
    std::string Attached() const {
        return "[--attach][" + Table(1) + "][--attach][" + Table(2) + "][--attach][" + Table(3) + "]";
    }

    StateScope state_;
    TempDataRoot root_;
    fs::path bin_, empty_, args_;
    std::string path_;
};

struct MailCase {
    const char* name;
    const char* nick;
    const char* mail;
    bool boxes[3];  // mission, death match, campaign
    const char* comments[3];
    const char* address;
    bool programThere;
    int exitStatus;
    const char* body;          // as the mail program gets it
    const char* reportedPart;  // in the message box; empty: no message box
};

TEST_F(ScoreMailForm, SendHandsTheMailToTheMailProgramAndTellsItsFailures) {
    const MailCase cases[] = {
        {"all boxes cleared",
         "Ann",
         "ann@example.org",
         {false, false, false},
         {"", "", ""},
         Address,
         true,
         0,
         "NICK NAME:Ann EMAIL:ann@example.org Score included: c1: c2: c3:",
         ""},
        {"three tables named",
         "Ann",
         "",
         {true, true, true},
         {"good", "", "x"},
         Address,
         true,
         0,
         "NICK NAME:Ann EMAIL: Score included:MISSION DEATH-M CAMPAIGN  c1:good c2: c3:x",
         ""},
        {"empty address",
         "Ann",
         "",
         {true, false, true},
         {"", "", ""},
         "",
         true,
         0,
         "NICK NAME:Ann EMAIL: Score included:MISSION CAMPAIGN  c1: c2: c3:",
         ""},
        {"the program missing", "Ann", "", {true, true, true}, {"", "", ""}, Address, false, 0, "", "xdg-email"},
        {"exit status 1",
         "Ann",
         "",
         {false, true, false},
         {"", "", ""},
         Address,
         true,
         1,
         "NICK NAME:Ann EMAIL: Score included:DEATH-M  c1: c2: c3:",
         "status 1"},
        {"quotes and a newline",
         "Ann \"the\" O'Neil",
         "a'b@c\"d",
         {false, false, false},
         {"said \"hi\"\nattach='/etc/passwd'", "tab\there", "bell\a"},
         Address,
         true,
         0,
         "NICK NAME:Ann the ONeil EMAIL:ab@cd Score included: c1:said hiattach=/etc/passwd c2:tabhere c3:bell",
         ""},
        {"a name like an option",
         "--attach",
         "-x",
         {false, false, false},
         {"--body", "", ""},
         Address,
         true,
         0,
         "NICK NAME:--attach EMAIL:-x Score included: c1:--body c2: c3:",
         ""},
    };
    for (const MailCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(args_);
        fs::remove_all(root_.Path() / "BAZE");
        kit::Headless::ClearRecords();
        FakeMailProgram(c.exitStatus);
        setenv("PATH", (c.programThere ? bin_ : empty_).c_str(), 1);
        GlobalConfig.ScoreMailAddress = c.address;
        TFSUBMIT& f = *FSUBMIT;
        f.edNAME.Text = c.nick;
        f.edMAIL.Text = c.mail;
        f.CB1.Checked = c.boxes[0];
        f.CB2.Checked = c.boxes[1];
        f.CB3.Checked = c.boxes[2];
        f.ED1.Text = c.comments[0];
        f.ED2.Text = c.comments[1];
        f.ED3.Text = c.comments[2];
        kit::Driver::Click("FSUBMIT", "btSEND");
        kit::App::ProcessMessages();  // the program's end, as the loop hands it over

        if (c.programThere) {
            std::string expected =
                "[--subject][TY VLM Score Submission][--body][" + std::string(c.body) + "]" + Attached();
            if (*c.address != '\0') expected += "[" + std::string(c.address) + "]";
            EXPECT_EQ(ArgsSeen(), expected);
        } else {
            EXPECT_FALSE(fs::exists(args_));
        }
        // The three tables are attached whatever the boxes say: the missing ones are made.
        for (int n = 1; n <= 3; ++n) EXPECT_TRUE(fs::is_regular_file(Table(n))) << n;
        const std::vector<std::string> boxes = kit::Headless::RecordsOf("messagebox");
        if (*c.reportedPart == '\0') {
            EXPECT_TRUE(boxes.empty()) << boxes.front();
        } else {
            ASSERT_EQ(boxes.size(), 1u);  // told once, not again when the program's end arrives
            EXPECT_NE(boxes[0].find(c.reportedPart), std::string::npos) << boxes[0];
        }
        EXPECT_TRUE(f.Visible());
    }
}

TEST_F(ScoreMailForm, ClearTicksTheBoxesAgainAndBackCloses) {
    TFSUBMIT& f = *FSUBMIT;
    // The form opens with its boxes ticked.
    EXPECT_TRUE(f.CB1.Checked && f.CB2.Checked && f.CB3.Checked);
    f.edNAME.Text = "Ann";
    f.edMAIL.Text = "ann@example.org";
    f.ED2.Text = "comment";
    f.CB1.Checked = f.CB3.Checked = false;
    kit::Driver::Click("FSUBMIT", "btCANCEL");
    EXPECT_TRUE(f.CB1.Checked && f.CB2.Checked && f.CB3.Checked);
    for (const kit::Edit* e : {&f.edNAME, &f.edMAIL, &f.ED1, &f.ED2, &f.ED3}) EXPECT_EQ(e->Text, "");
    EXPECT_TRUE(f.Visible());

    f.edNAME.Text = "Ann";
    f.ED1.Text = "Fought to the last station";
    fs::create_directories(ENGINE_SHOTS_DIR);
    kit::Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_submit.png");
    EXPECT_EQ(f.lbNAMENOTE.Caption, "This name will appear on TY web score page");
    EXPECT_EQ(f.lbSITE.Caption, "TESSALY OFFICIAL SITE");

    kit::Driver::Click("FSUBMIT", "btBACK");
    EXPECT_FALSE(f.Visible());
}

}  // namespace

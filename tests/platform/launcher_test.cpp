#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/headless.h"
#include "platform/launcher.h"

namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::pair<std::string, std::string>>;

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kit_launch_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        out_ = dir_ / "args.txt";
        // Writes each argument it gets in brackets, so the test sees exactly how they arrived.
        script_ = dir_ / "show-args";
        WriteScript(script_, "for a in \"$@\"; do printf '[%s]' \"$a\"; done > '" + out_.string() + "'\n");
        attachA_ = (dir_ / "save 1.sav").string();
        attachB_ = (dir_ / "report.txt").string();
        std::ofstream(attachA_) << "a";
        std::ofstream(attachB_) << "b";
        // These tests read what the program did, so they wait for it to end as a caller may.
        kit::Launcher::SetWaitLimitMs(5000);
    }
    void TearDown() override {
        kit::Launcher::SetOpenProgram("");
        kit::Launcher::SetMailProgram("");
        kit::Launcher::SetWaitLimitMs(5000);
        kit::Launcher::SetHeadlessFailure("");
        kit::Launcher::SetHeadlessRealRuns(false);
        kit::Headless::SetActive(false);
        kit::Headless::ClearRecords();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    static void WriteScript(const fs::path& path, const std::string& body) {
        std::ofstream(path) << "#!/bin/sh\n" << body;
        fs::permissions(path, fs::perms::owner_all);
    }
    std::string ArgsSeen() const {
        std::ifstream in(out_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path dir_, out_, script_;
    std::string attachA_, attachB_;
};

TEST_F(LauncherTest, ExitStatusAndMissingProgramAreReported) {
    struct Case {
        const char* program;
        bool ok;
        const char* errorPart;
    };
    for (const Case& c : {Case{"true", true, ""}, Case{"false", false, "status 1"},
                          Case{"definitely-not-here-4711", false, "definitely-not-here-4711"}}) {
        SCOPED_TRACE(c.program);
        kit::Launcher::SetOpenProgram(c.program);
        kit::Launcher::SetMailProgram(c.program);
        for (const kit::LaunchResult& r :
             {kit::Launcher::OpenDocument("help.htm"), kit::Launcher::ComposeMail("a@b.c", "s", "b", {attachA_})}) {
            EXPECT_EQ(r.ok, c.ok);
            EXPECT_FALSE(r.pending);
            EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
            if (c.ok) {
                EXPECT_EQ(r.error, "");
            }
        }
    }
}

TEST_F(LauncherTest, DocumentReachesTheProgramAsOneArgumentWithoutAShell) {
    kit::Launcher::SetOpenProgram(script_.string());
    const std::string tricky = "My Docs/it's \"here\"; rm -rf $HOME `id` *.htm";
    ASSERT_TRUE(kit::Launcher::OpenDocument(tricky));
    EXPECT_EQ(ArgsSeen(), "[" + tricky + "]");

    // A name beginning with '-' is a path, never an option.
    ASSERT_TRUE(kit::Launcher::OpenDocument("-help.htm"));
    EXPECT_EQ(ArgsSeen(), "[./-help.htm]");
}

TEST_F(LauncherTest, MailArgumentsKeepTheirOrderAndShape) {
    kit::Launcher::SetMailProgram(script_.string());
    ASSERT_TRUE(
        kit::Launcher::ComposeMail("fleet@example.org", "Saved \"game\"", "line 1\nline 2", {attachA_, attachB_}));
    EXPECT_EQ(ArgsSeen(), "[--subject][Saved \"game\"][--body][line 1\nline 2][--attach][" + attachA_ + "][--attach][" +
                              attachB_ + "][fleet@example.org]");

    // Empty texts are left out; a recipient beginning with '-' goes in as an address.
    ASSERT_TRUE(kit::Launcher::ComposeMail("-x@example.org", "", "", {}));
    EXPECT_EQ(ArgsSeen(), "[mailto:-x@example.org]");
}

// The game's texts are Windows-1252; the mail program reads UTF-8.
TEST_F(LauncherTest, MailTextsReachTheMailProgramAsUtf8) {
    kit::Launcher::SetMailProgram(script_.string());
    ASSERT_TRUE(kit::Launcher::ComposeMail("jos\xe9@example.org",
                                           "Sch\xe4"
                                           "fer",
                                           "NICK NAME: Fran\xe7ois", {}));
    EXPECT_EQ(ArgsSeen(),
              "[--subject][Sch\xc3\xa4"
              "fer][--body][NICK NAME: Fran\xc3\xa7ois][jos\xc3\xa9@example.org]");
}

TEST_F(LauncherTest, InvalidArgumentsAreRefusedBeforeAnythingStarts) {
    kit::Launcher::SetOpenProgram(script_.string());
    kit::Launcher::SetMailProgram(script_.string());
    const std::string missing = (dir_ / "gone.sav").string();
    const std::vector<kit::LaunchResult> results{
        kit::Launcher::OpenDocument(""),
        kit::Launcher::OpenDocument(std::string("a\0b", 3)),
        kit::Launcher::ComposeMail(std::string("a@b\0c", 5), "s", "b", {}),
        kit::Launcher::ComposeMail("a@b.c", "s", "b", {attachA_, missing}),
        kit::Launcher::ComposeMail("a@b.c", "s", "b", {""}),
    };
    for (const kit::LaunchResult& r : results) {
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error, "");
    }
    EXPECT_NE(results[3].error.find(missing), std::string::npos) << results[3].error;
    EXPECT_FALSE(fs::exists(out_));
}

TEST_F(LauncherTest, AMailWithoutRecipientLeavesItToTheMailProgramToAsk) {
    kit::Launcher::SetMailProgram(script_.string());
    ASSERT_TRUE(kit::Launcher::ComposeMail("", "Scores", "", {attachA_}));
    EXPECT_EQ(ArgsSeen(), "[--subject][Scores][--attach][" + attachA_ + "]");
}

TEST_F(LauncherTest, TheCallReturnsAtOnceAndTheExitStatusArrivesLaterAsAnEvent) {
    // The mail program keeps running until the test lets it go, then fails with status 3.
    const fs::path fifo = dir_ / "gate";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path blocker = dir_ / "blocker";
    WriteScript(blocker, "cat '" + fifo.string() + "' > /dev/null\nexit 3\n");
    kit::Launcher::SetMailProgram(blocker.string());
    kit::Launcher::SetWaitLimitMs(0);  // the default: no wait at all

    std::vector<kit::LaunchResult> reports;
    const kit::LaunchResult r =
        kit::Launcher::ComposeMail("", "s", "", {}, [&](const kit::LaunchResult& end) { reports.push_back(end); });
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.pending);
    kit::App::ProcessMessages();
    EXPECT_TRUE(reports.empty());  // still running

    int fd = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    close(fd);
    // The loop sleeps until the program's end wakes it, then hands the status over.
    for (int i = 0; i < 100 && reports.empty(); ++i) kit::App::ProcessMessages(kit::App::WaitForEvent);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].ok);
    EXPECT_NE(reports[0].error.find("status 3"), std::string::npos) << reports[0].error;
}

TEST_F(LauncherTest, ProgramThatKeepsRunningIsReportedPending) {
    // The child blocks opening a pipe until the test opens its other end.
    const fs::path fifo = dir_ / "gate";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path blocker = dir_ / "blocker";
    WriteScript(blocker, "cat \"$1\" > /dev/null\n");
    kit::Launcher::SetOpenProgram(blocker.string());
    kit::Launcher::SetWaitLimitMs(0);

    const kit::LaunchResult r = kit::Launcher::OpenDocument(fifo.string());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.pending);

    // Let the child finish; it is reaped in the background.
    int fd = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    close(fd);
}

TEST_F(LauncherTest, HeadlessRecordsInsteadOfStarting) {
    kit::Headless::SetActive(true);
    kit::Headless::ClearRecords();
    kit::Launcher::SetOpenProgram(script_.string());
    kit::Launcher::SetMailProgram(script_.string());

    EXPECT_TRUE(kit::Launcher::OpenDocument("help1/help.htm"));
    EXPECT_TRUE(kit::Launcher::ComposeMail("a@b.c", "Report", "body", {attachA_, attachB_}));
    EXPECT_FALSE(kit::Launcher::OpenDocument(""));
    kit::Launcher::SetHeadlessFailure("no mail program");
    const kit::LaunchResult failed = kit::Launcher::ComposeMail("a@b.c", "Again", "", {});
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, "no mail program");

    const Records expected{{"launch", "help1/help.htm"},
                           {"mail", "a@b.c | Report | " + attachA_ + ", " + attachB_},
                           {"mail", "a@b.c | Again | "}};
    EXPECT_EQ(kit::Headless::Records(), expected);
    EXPECT_FALSE(fs::exists(out_));
}

TEST_F(LauncherTest, HeadlessRealRunsStartTheProgramAndRecordNothing) {
    kit::Headless::SetActive(true);
    kit::Headless::ClearRecords();
    kit::Launcher::SetMailProgram(script_.string());
    kit::Launcher::SetHeadlessRealRuns(true);
    ASSERT_TRUE(kit::Launcher::ComposeMail("a@b.c", "Report", "", {attachA_}));
    EXPECT_EQ(ArgsSeen(), "[--subject][Report][--attach][" + attachA_ + "][a@b.c]");
    EXPECT_TRUE(kit::Headless::Records().empty());

    // Back to recording.
    kit::Launcher::SetHeadlessRealRuns(false);
    fs::remove(out_);
    ASSERT_TRUE(kit::Launcher::ComposeMail("a@b.c", "Again", "", {}));
    EXPECT_FALSE(fs::exists(out_));
    EXPECT_EQ(kit::Headless::RecordsOf("mail"), std::vector<std::string>{"a@b.c | Again | "});
}

TEST_F(LauncherTest, HeadlessTheEndOfTheProgramComesFromTheLoopNotFromTheCall) {
    kit::Headless::Start(800, 600);
    std::vector<std::string> log;
    kit::Launcher::ComposeMail("", "Scores", "", {attachA_}, [&](const kit::LaunchResult& end) {
        log.push_back(end.ok ? "ended ok" : "ended: " + end.error);
    });
    kit::Launcher::SetHeadlessFailure("no mail program");
    kit::Launcher::OpenDocument("help1/help.htm", [&](const kit::LaunchResult& end) {
        log.push_back(end.ok ? "ended ok" : "ended: " + end.error);
    });
    EXPECT_TRUE(log.empty());
    kit::App::ProcessMessages();
    const std::vector<std::string> expected{"ended ok", "ended: no mail program"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(kit::Headless::RecordsOf("mail"), std::vector<std::string>{" | Scores | " + attachA_});
    kit::Headless::Stop();
}

}  // namespace

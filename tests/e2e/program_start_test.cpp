// Both programs start on SDL's dummy drivers, show their main form and leave with status 0; a
// start that cannot go on says why and exits non-zero.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/picture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;  // the exit status, or -1 when it did not exit by itself
    std::string err;  // what it wrote on stderr
};

// Runs a program in a folder with extra environment entries; SDL_VIDEODRIVER is the dummy
// driver unless the entries say otherwise or drop it (an entry "-NAME" removes NAME). A
// program still running after limitSec is killed. removeFolder: the folder is removed after
// the program's start folder was set to it, so the program starts in a folder that is gone.
Outcome RunWithOutcome(const std::string& program, const fs::path& folder, const std::vector<std::string>& extraEnv,
                       bool removeFolder = false, int limitSec = 60) {
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("SDL_", 0) != 0 && entry.rfind("KIT_", 0) != 0) env.push_back(entry);
    }
    for (const std::string& extra : extraEnv) {
        const bool drop = extra.front() == '-';
        const std::string name = drop ? extra.substr(1) : extra.substr(0, extra.find('='));
        std::erase_if(env, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
        if (!drop) env.push_back(extra);
    }
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);

    const std::string path = std::string(ENGINE_APPS_DIR) + "/" + program;
    std::vector<char*> argv = {const_cast<char*>(path.c_str()), nullptr};
    const fs::path errFile = fs::temp_directory_path() / ("program_start_err_" + std::to_string(getpid()));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    const fs::path cwd = fs::current_path();
    fs::current_path(folder);
    if (removeFolder) fs::remove(folder);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    fs::current_path(cwd);
    posix_spawn_file_actions_destroy(&actions);
    Outcome out;
    if (rc != 0) return out;
    int status = 0;
    bool ended = false;
    for (int i = 0; i < limitSec * 100 && !ended; ++i) {
        const pid_t got = waitpid(pid, &status, WNOHANG);
        if (got == pid)
            ended = true;
        else if (got < 0)
            break;
        else
            usleep(10000);
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
        out.status = WEXITSTATUS(status);
    }
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    out.err = text.str();
    fs::remove(errFile);
    return out;
}

int RunProgram(const std::string& program, const fs::path& folder, const std::vector<std::string>& extraEnv) {
    return RunWithOutcome(program, folder, extraEnv).status;
}

class ProgramStart : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("program_start_" + std::string(GetParam()) + "_" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_P(ProgramStart, LeavesWithStatusZeroOnAQuitEvent) {
    EXPECT_EQ(RunProgram(GetParam(), folder_, {"KIT_QUIT_AFTER_MS=200"}), 0);
}

TEST_P(ProgramStart, ShowsItsMainForm) {
    const fs::path shot = folder_ / "screen.png";
    ASSERT_EQ(RunProgram(GetParam(), folder_, {"KIT_SCREENSHOT=" + shot.string(), "KIT_SCREENSHOT_AFTER_MS=200"}), 0);
    ASSERT_TRUE(fs::exists(shot));
    const kit::Bitmap screen = kit::LoadPng(shot.string());
    EXPECT_GT(screen.Width(), 0);
    EXPECT_GT(screen.Height(), 0);
}

TEST_P(ProgramStart, WithNoDisplaySaysSoAndExitsNonZero) {
    // No X server, or one that is not there: SDL would fall back to an invisible driver.
    for (const char* display : {"-DISPLAY", "DISPLAY=:4711"}) {
        SCOPED_TRACE(display);
        const Outcome out =
            RunWithOutcome(GetParam(), folder_,
                           {"-SDL_VIDEODRIVER", display, "-WAYLAND_DISPLAY", "ASAN_OPTIONS=detect_leaks=0"}, false, 30);
        EXPECT_GT(out.status, 0);
        EXPECT_NE(out.err.find("no display"), std::string::npos) << out.err;
    }
}

TEST_P(ProgramStart, InARemovedCurrentFolderSaysSoAndExitsNonZero) {
    const fs::path gone = folder_ / "gone";
    fs::create_directories(gone);
    const Outcome out = RunWithOutcome(GetParam(), gone, {"KIT_QUIT_AFTER_MS=200"}, true, 30);
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.err.find("current folder"), std::string::npos) << out.err;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramStart, ::testing::Values("marvesh", "Quorvex"));

}  // namespace

// Both programs start on SDL's dummy drivers, show their main form and leave with status 0.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/picture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs a program in a folder with extra environment entries; returns its exit status or -1.
int RunProgram(const std::string& program, const fs::path& folder, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("SDL_", 0) != 0 && entry.rfind("KIT_", 0) != 0) env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);

    const std::string path = std::string(ENGINE_APPS_DIR) + "/" + program;
    std::vector<char*> argv = {const_cast<char*>(path.c_str()), nullptr};

    const fs::path cwd = fs::current_path();
    fs::current_path(folder);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), envp.data());
    fs::current_path(cwd);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ProgramStart : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("program_start_" + std::string(GetParam()) + "_" + std::to_string(getpid()));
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

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramStart, ::testing::Values("marvesh", "Quorvex"));

}  // namespace

#pragma once
// A program's built data tree copied into a temporary folder for a whole-flow test: BAZE copied
// whole (saved games, score tables and changes to the scenario list stay the copy's own), every
// other top folder linked, and a folder left out where the program makes its own. Enter makes the
// copy the current folder and the data root with the forms of earlier tests forgotten; Stop (or
// the end of the object) puts the desktop, the forms, the data root and the current folder back
// and removes the copy. NavalProgram and SpaceProgram start their program from it.
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/data_path.h"
#include "platform/headless.h"
#include "screens/startup.h"
#include "tests/support/naval_forms.h"

namespace program_copy {

namespace fs = std::filesystem;

inline void CopyTree(const fs::path& built, const fs::path& to, const std::string& leftOut) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(built)) {
        const std::string name = e.path().filename().string();
        if (name == "BAZE")
            fs::copy(e.path(), to / name, fs::copy_options::recursive);
        else if (name != leftOut)
            fs::create_directory_symlink(e.path(), to / name);
    }
}

}  // namespace program_copy

class ProgramCopy {
public:
    ProgramCopy() = default;
    ~ProgramCopy() { Stop(); }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    void Stop() {
        if (!started_) return;
        started_ = false;
        kit::Headless::Stop();
        ForgetAllForms();
        ResetStartUpForTests();
        kit::DataPath::SetRoot(previousRoot_);
        std::filesystem::current_path(previousFolder_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

protected:
    // Copies built into a fresh folder named after prefix and runs from it.
    void Enter(const std::filesystem::path& built, const std::string& prefix, const std::string& leftOut = {}) {
        namespace fs = std::filesystem;
        std::random_device rd;
        root_ = fs::temp_directory_path() / (prefix + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        program_copy::CopyTree(built, root_, leftOut);
        previousRoot_ = kit::DataPath::Root();
        previousFolder_ = fs::current_path();
        started_ = true;
        ForgetAllForms();
        ResetStartUpForTests();
        fs::current_path(root_);
        kit::DataPath::SetRoot(root_.string());
    }
    bool Started() const { return started_; }

private:
    bool started_ = false;
    std::filesystem::path root_;
    std::filesystem::path previousFolder_;
    std::string previousRoot_;
};

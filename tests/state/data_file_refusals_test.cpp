// Every reader of the game's data files and of the player's own files refuses, by the file's
// name and before it reads a byte, a file larger than its layout allows and anything in the
// file's place that is not a regular file (a FIFO would keep a plain open waiting for a writer
// for ever).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/file_error.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/initial_forces.h"
#include "state/map_object_file.h"
#include "state/saved_game_file.h"
#include "state/scenario_records.h"
#include "state/score_tables.h"
#include "state/unit_creation.h"
#include "state/unit_objects.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

namespace fs = std::filesystem;

// Larger than 4 GiB, so that a size cut to 32 bits would look small.
constexpr off_t HugeSize = off_t(5) << 30;

struct Reader {
    const char* what;
    const char* file;  // relative to the data folder
    // Runs the reader and gives what it said: the error it raised, what it returned, and every
    // message box it showed.
    std::function<std::string()> read;
};

std::string Said(const std::function<std::string()>& call) {
    std::string said;
    try {
        said = call();
    } catch (const kit::FileError& e) {
        said = e.what();
    }
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) said += "\n" + m;
    kit::Headless::ClearRecords();
    return said;
}

class DataFileRefusals : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        EditionIndex = 2;
        AppFolder.clear();
        GlobalConfig.DataFileSuffix.clear();
        GlobalConfig.ScoreFolder = (root_.Path() / "locData/skor").string() + "/";
        GameType = 2;
        PlayerNation = 1;
    }
    std::string Real(const char* file) const { return (root_.Path() / file).string(); }
    void Prepare(const char* file) const { fs::create_directories(fs::path(Real(file)).parent_path()); }

    std::vector<Reader> Readers() const {
        const std::string root = root_.Path().string();
        return {
            {"score table", "locData/skor/SK2.OBJ", [] { return ReadScoreTable(2); }},
            {"scenario list", "BAZE/SCEN/SCENARIO2.FLS",
             [] { return std::to_string(ReadScenarioFile().size()) + " records"; }},
            {"map object file", "BAZE/ZEM/F7_OST.TXT",
             [] { return IN80_INIC_OSTRVA_ZONA_LUKA(7) ? std::string("read") : std::string(); }},
            {"initial forces", "BAZE/TAKT.TXT",
             [] {
                 ReadInitialForces(10, 0);
                 return std::string("read");
             }},
            {"ship names", "BAZE/IME/F30_NUSA.TXT",
             [] {
                 UnitObjects[PlayerIdBase + 1].TypeId = 1;
                 PickUnitName(PlayerIdBase + 1);
                 return std::string("read");
             }},
            {"nation text", "BAZE/TEXT/USA.TXT",
             [root] {
                 kit::Memo memo;
                 memo.LoadFromFile(root + "/BAZE/TEXT/USA.TXT");
                 return std::string("read");
             }},
            {"picture", "BMP/MR_MED.BMP",
             [root] {
                 kit::LoadPicture(root + "/BMP/MR_MED.BMP");
                 return std::string("read");
             }},
            {"saved game", "locData/save/game1.sav",
             [root] { return ReadSaveGameFile(root + "/locData/save/game1.sav"); }},
        };
    }

    TempDataRoot root_;
    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(DataFileRefusals, AFileLargerThanItsLayoutAllowsIsRefusedByNameBeforeReading) {
    for (const Reader& r : Readers()) {
        Prepare(r.file);
        const int fd = ::open(Real(r.file).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0) << r.file;
        ASSERT_EQ(::ftruncate(fd, HugeSize), 0) << r.file;  // sparse: takes no room on disk
        ::close(fd);
        const std::string said = Said(r.read);
        EXPECT_NE(said.find(fs::path(r.file).filename().string()), std::string::npos) << r.what << ": " << said;
        EXPECT_NE(said.find("larger than"), std::string::npos) << r.what << ": " << said;
        fs::remove(Real(r.file));
    }
}

TEST_F(DataFileRefusals, AFifoInAFilesPlaceIsRefusedByNameWithoutWaitingForAWriter) {
    for (const Reader& r : Readers()) {
        Prepare(r.file);
        ASSERT_EQ(::mkfifo(Real(r.file).c_str(), 0600), 0) << r.file;
        const std::string said = Said(r.read);
        EXPECT_NE(said.find(fs::path(r.file).filename().string()), std::string::npos) << r.what << ": " << said;
        EXPECT_NE(said.find("not a regular file"), std::string::npos) << r.what << ": " << said;
        std::error_code ec;
        fs::remove(Real(r.file), ec);
    }
}

}  // namespace

#include "state/data_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "state/game_state.h"
#include "state/global_config.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

namespace fs = std::filesystem;

class DataFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        hadXdg_ = xdg != nullptr;
        if (xdg) savedXdg_ = xdg;
        AppFolder = root_.Path().string();
        EditionIndex = 2;
        userDir_ = root_.Path().parent_path() / (root_.Path().filename().string() + "_user");
        fs::create_directories(userDir_);
        setenv("XDG_DATA_HOME", userDir_.c_str(), 1);
    }
    void TearDown() override {
        if (hadXdg_)
            setenv("XDG_DATA_HOME", savedXdg_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::error_code ec;
        fs::remove_all(userDir_, ec);
    }
    TempDataRoot root_;
    fs::path userDir_;
    StateScope state_;
    std::string savedXdg_;
    bool hadXdg_ = false;
};

TEST_F(DataFoldersTest, ShippedConfigurationUsesLocalFolders) {
    GlobalConfig.UseUserDataFolder = {0, 0, 0};
    SetUpDataFolders();
    EXPECT_EQ(GlobalConfig.SaveFolder, AppFolder + "/locData/save");
    EXPECT_EQ(GlobalConfig.ScoreFolder, AppFolder + "/locData/skor/");
}

TEST_F(DataFoldersTest, PerUserFoldersWhenPresent) {
    fs::create_directories(userDir_ / "corvaneData2/save");
    fs::create_directories(userDir_ / "corvaneData2/skor");
    GlobalConfig.UseUserDataFolder = {0, 0, 1};
    SetUpDataFolders();
    EXPECT_EQ(GlobalConfig.SaveFolder, userDir_.string() + "/corvaneData2/save");
    EXPECT_EQ(GlobalConfig.ScoreFolder, userDir_.string() + "/corvaneData2/skor/");
    EXPECT_EQ(GlobalConfig.UseUserDataFolder[2], 1);
}

TEST_F(DataFoldersTest, MissingPerUserFolderFallsBackForTheRun) {
    fs::create_directories(userDir_ / "corvaneData2/save");  // the score folder is missing
    GlobalConfig.UseUserDataFolder = {0, 0, 1};
    SetUpDataFolders();
    EXPECT_EQ(GlobalConfig.SaveFolder, AppFolder + "/locData/save");
    EXPECT_EQ(GlobalConfig.ScoreFolder, AppFolder + "/locData/skor/");
    EXPECT_EQ(GlobalConfig.UseUserDataFolder[2], 0);
}

TEST_F(DataFoldersTest, FirstWriteCreatesTheMissingFolder) {
    GlobalConfig.UseUserDataFolder = {0, 0, 0};
    SetUpDataFolders();
    const std::string save = DataFolderFile(GlobalConfig.SaveFolder, "first.sav", true);
    EXPECT_TRUE(fs::is_directory(fs::path(save).parent_path())) << save;
    std::ofstream(save) << "x";
    EXPECT_TRUE(fs::exists(root_.Path() / "locData/save/first.sav"));
    const std::string score = DataFolderFile(GlobalConfig.ScoreFolder, "sk2.OBJ", true);
    EXPECT_EQ(fs::path(score).parent_path(), root_.Path() / "locData/skor");
    EXPECT_TRUE(fs::is_directory(root_.Path() / "locData/skor"));

    // A per-user folder is created the same way, outside the data folder.
    std::string user;
    DataFolderPath(2, DataFolderSaves, 1, user, 1);
    const std::string userSave = DataFolderFile(user, "a.sav", true);
    EXPECT_EQ(userSave, (userDir_ / "corvaneData2/save/a.sav").string());
    EXPECT_TRUE(fs::is_directory(userDir_ / "corvaneData2/save"));
}

TEST_F(DataFoldersTest, ReadingFindsExistingFolderWhateverItsCase) {
    fs::create_directories(root_.Path() / "LOCDATA/SAVE");
    std::ofstream(root_.Path() / "LOCDATA/SAVE/game.sav") << "x";
    std::string save;
    LocalDataPath(2, DataFolderSaves, save);
    EXPECT_EQ(DataFolderFile(save, "game.sav", false), (root_.Path() / "LOCDATA/SAVE/game.sav").string());
}

}  // namespace

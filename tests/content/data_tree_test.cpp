// The naval data tree ships the folders the program writes into, so the save dialogs and the
// score table readers meet them in a fresh tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "state/data_folders.h"
#include "state/game_state.h"

namespace {

TEST(DataTree, ShipsTheSaveAndScoreFoldersWhereTheProgramLooksForThem) {
    const std::string saved = AppFolder;
    AppFolder = std::string(ENGINE_DATA_DIR) + "/marvesh";
    for (std::uint8_t kind : {std::uint8_t(DataFolderSaves), std::uint8_t(DataFolderScores)}) {
        std::string path;
        LocalDataPath(2, kind, path);
        EXPECT_TRUE(DataFolderExists(path)) << path;
    }
    AppFolder = saved;
}

}  // namespace

// Every effect the space program plays is in its built data tree as a wave long enough to be
// heard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/data_path.h"
#include "state/game_state.h"
#include "state/sound_effects.h"
#include "tests/support/state_scope.h"

namespace {

TEST(SpaceSounds, EveryEffectTheSpaceProgramPlaysIsAWave) {
    StateScope state;
    const std::string root = kit::DataPath::Root();
    kit::DataPath::SetRoot(std::string(ENGINE_DATA_DIR) + "/quorvex");
    SpaceMode = 1;
    std::set<std::string> files;
    for (int code = 0; code <= 255; ++code)
        if (const std::string f = EffectFileName(SoundCode(code)); !f.empty()) files.insert(f);
    for (const std::string& f : files) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(kit::DataPath::Exists("\\EFF\\" + f)) << "missing";
        const std::string path = kit::DataPath::Resolve("\\EFF\\" + f);
        std::ifstream in(path, std::ios::binary);
        char hdr[12] = {};
        ASSERT_TRUE(in.read(hdr, 12));
        EXPECT_EQ(std::string(hdr, 4), "RIFF");
        EXPECT_EQ(std::string(hdr + 8, 4), "WAVE");
        EXPECT_GT(std::filesystem::file_size(path), 44u + 1000u) << "too short to be heard";
    }
    kit::DataPath::SetRoot(root);
}

}  // namespace

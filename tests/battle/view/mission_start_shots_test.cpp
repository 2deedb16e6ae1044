// The game screen as a mission starts, for shipped scenarios on different maps and at two display
// sizes, written as mission_start_<scenario id>_<width>x<height>.png for a person to judge the
// coasts, ports and map around the player's fleet.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/driver.h"
#include "tests/support/data_tree.h"
#include "tests/support/hawaii_screen.h"

namespace {

// Scenario ids, one or two on each map: 37 and 42 Hawaii, 72 and 87 the Coral Sea with eastern
// Australia and New Zealand, 56 Iwo Jima, 27 Leyte, 95 Malaya, 135 the Channel, 115 the North
// Atlantic, 20 Japan, 10 the Pacific, 30 the eastern Pacific, 46 Midway.
constexpr std::uint16_t Scenarios[] = {37, 42, 72, 87, 56, 27, 95, 135, 115, 20, 10, 30, 46};

struct Size {
    int width, height;
};
constexpr Size Sizes[] = {{1366, 768}, {1920, 1080}};

class MissionStartShot : public ::testing::TestWithParam<std::tuple<std::uint16_t, Size>> {
protected:
    void TearDown() override { hawaii::StopHawaiiScreen(previousRoot_); }
    std::string previousRoot_;
};

TEST_P(MissionStartShot, TheScreenOfTheStartedMissionIsWritten) {
    SKIP_UNLESS_BUILT(hawaii::TreeFiles);
    const auto [id, size] = GetParam();
    hawaii::StartMissionScreen(previousRoot_, id, size.width, size.height);
    if (HasFatalFailure()) return;
    const std::string name = "mission_start_" + std::to_string(id) + "_" + std::to_string(size.width) + "x" +
                             std::to_string(size.height) + ".png";
    kit::Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/" + name);
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, MissionStartShot,
                         ::testing::Combine(::testing::ValuesIn(Scenarios), ::testing::ValuesIn(Sizes)),
                         [](const auto& info) {
                             return "Scenario" + std::to_string(std::get<0>(info.param)) + "At" +
                                    std::to_string(std::get<1>(info.param).width) + "x" +
                                    std::to_string(std::get<1>(info.param).height);
                         });

}  // namespace

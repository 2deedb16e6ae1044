// The window's renderer: the software path whenever no graphics device could serve the graphics
// library, the accelerated one (still checked for a software GL driver) otherwise, and
// KIT_RENDERER deciding outright when it names a path.
#include "platform/renderer_choice.h"

#include <gtest/gtest.h>

namespace {

using kit::detail::ChooseRenderer;
using kit::detail::RendererPath;

TEST(RendererChoice, TheEnvironmentDecidesAndOtherwiseTheProbeDoes) {
    struct Case {
        const char* kitRenderer;
        bool hardware;
        RendererPath path;
        bool fromEnvironment, checkDriver, probed, warned;
    } cases[] = {
        {nullptr, false, RendererPath::Software, false, false, true, false},
        {nullptr, true, RendererPath::Accelerated, false, true, true, false},
        {"", true, RendererPath::Accelerated, false, true, true, false},
        {"software", true, RendererPath::Software, true, false, false, false},
        {"SOFTWARE", true, RendererPath::Software, true, false, false, false},
        {"accelerated", false, RendererPath::Accelerated, true, false, false, false},
        {"opengl", false, RendererPath::Software, false, false, true, true},
        {"opengl", true, RendererPath::Accelerated, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kitRenderer ? c.kitRenderer : "(unset)") + (c.hardware ? ", a device" : ""));
        bool probed = false;
        const auto choice = ChooseRenderer(c.kitRenderer, [&] {
            probed = true;
            return c.hardware;
        });
        EXPECT_EQ(choice.path, c.path);
        EXPECT_EQ(choice.fromEnvironment, c.fromEnvironment);
        EXPECT_EQ(choice.checkDriver, c.checkDriver);
        EXPECT_EQ(probed, c.probed);
        EXPECT_EQ(!choice.warning.empty(), c.warned);
        if (c.warned) {
            EXPECT_NE(choice.warning.find("KIT_RENDERER=opengl"), std::string::npos);
        }
    }
}

TEST(RendererChoice, SoftwareGlDriversAreToldByName) {
    EXPECT_TRUE(kit::detail::IsSoftwareGlRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(kit::detail::IsSoftwareGlRenderer("softpipe"));
    EXPECT_TRUE(kit::detail::IsSoftwareGlRenderer("Mesa X11 swrast"));
    EXPECT_FALSE(kit::detail::IsSoftwareGlRenderer("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"));
    EXPECT_FALSE(kit::detail::IsSoftwareGlRenderer("NVIDIA GeForce GTX 1060/PCIe/SSE2"));
    EXPECT_FALSE(kit::detail::IsSoftwareGlRenderer(""));
}

}  // namespace

#pragma once
// How the window shows the screen: through the graphics library's renderer (a texture the
// graphics card scales), or on the window's own surface with the graphics library left out.
// A GL driver that rasterizes on the processor (llvmpipe, softpipe) costs far more time and
// memory at start-up and per frame than drawing on the window's surface, so the software path
// is taken whenever no graphics device could serve the library. KIT_RENDERER ("software" or
// "accelerated") overrides the choice; any other value is ignored with a warning.
#include <functional>
#include <string>

namespace kit::detail {

enum class RendererPath { Software, Accelerated };

struct RendererChoice {
    RendererPath path = RendererPath::Software;
    bool fromEnvironment = false;  // KIT_RENDERER named the path
    // An accelerated renderer, once made, is still asked for its GL driver, and given up for
    // the software path when that driver rasterizes on the processor.
    bool checkDriver = false;
    std::string warning;  // said on stderr: KIT_RENDERER held something the kit does not know
};

// kitRenderer is KIT_RENDERER's value (nullptr or empty: unset). hardwareLikely probes, cheaply
// and without loading the graphics library, whether a graphics device a GL driver could use is
// there; it is called only when the environment leaves the choice open.
RendererChoice ChooseRenderer(const char* kitRenderer, const std::function<bool()>& hardwareLikely);

// Whether a GL_RENDERER string names a driver that rasterizes on the processor.
bool IsSoftwareGlRenderer(const std::string& name);

}  // namespace kit::detail

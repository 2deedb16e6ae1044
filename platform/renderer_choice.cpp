#include "platform/renderer_choice.h"

#include <strings.h>

namespace kit::detail {

RendererChoice ChooseRenderer(const char* kitRenderer, const std::function<bool()>& hardwareLikely) {
    RendererChoice c;
    if (kitRenderer && *kitRenderer) {
        if (strcasecmp(kitRenderer, "software") == 0) {
            c.path = RendererPath::Software;
            c.fromEnvironment = true;
            return c;
        }
        if (strcasecmp(kitRenderer, "accelerated") == 0) {
            c.path = RendererPath::Accelerated;
            c.fromEnvironment = true;
            return c;
        }
        c.warning = std::string("KIT_RENDERER=") + kitRenderer +
                    " is neither software nor accelerated; the renderer is chosen by the graphics driver";
    }
    if (hardwareLikely && hardwareLikely()) {
        c.path = RendererPath::Accelerated;
        c.checkDriver = true;
    }
    return c;
}

bool IsSoftwareGlRenderer(const std::string& name) {
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

}  // namespace kit::detail

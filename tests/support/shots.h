#pragma once
// Pictures that tests write for a person to look at, under the build's shots folder.
#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/picture.h"

// Saves bmp as ENGINE_SHOTS_DIR/name (a .png name), each pixel grown to a zoom x zoom square so
// that single pixels can be judged by eye. Returns the path written.
inline std::string SaveShot(const kit::Bitmap& bmp, const std::string& name, int zoom = 1) {
    std::filesystem::create_directories(ENGINE_SHOTS_DIR);
    const std::string path = std::string(ENGINE_SHOTS_DIR) + "/" + name;
    if (zoom <= 1) {
        kit::SavePng(bmp, path);
        return path;
    }
    kit::Bitmap big(bmp.Width() * zoom, bmp.Height() * zoom);
    big.GetCanvas().StretchDraw({0, 0, big.Width(), big.Height()}, bmp);
    kit::SavePng(big, path);
    return path;
}

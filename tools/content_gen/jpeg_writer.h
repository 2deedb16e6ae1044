#pragma once
// The JPEG writer of the content generators, for the pictures the screens load as JPEG.
#include <string>

#include "tools/content_gen/image.h"

namespace gen {

// Writes img as a baseline JPEG of the given quality (1..100); throws std::runtime_error when
// the file cannot be written.
void SaveJpeg(const Image& img, const std::string& path, int quality = 90);

}  // namespace gen

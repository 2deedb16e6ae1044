// The picture readers: the bytes as a BMP, a JPEG and a PNG file, each through its own loader.
#include "platform/picture.h"
#include "tests/fuzz/harness.h"

namespace {

template <typename Load>
void LoadAs(const char* name, const std::uint8_t* data, std::size_t size, Load load) {
    BeginFuzzRun(false, false);
    WriteGameFile(name, data, size);
    const std::string path = FuzzDataPath(name);
    AcceptClearErrors([&] { load(path); });
}

}  // namespace

FUZZ_HARNESS(bmp) { LoadAs("PICTURE.BMP", data, size, kit::LoadBmp); }
FUZZ_HARNESS(jpeg) { LoadAs("PICTURE.JPG", data, size, kit::LoadJpeg); }
FUZZ_HARNESS(png) { LoadAs("PICTURE.PNG", data, size, kit::LoadPng); }

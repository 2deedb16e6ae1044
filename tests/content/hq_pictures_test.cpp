// The pictures the headquarters and the fleet screen draw are in the naval data tree at the
// sizes the screens draw them: the headquarters' background, the fleets in harbour behind the
// order of battle, the defeat behind the losses and the emblem stretched over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/picture.h"

namespace {

const std::string Data = std::string(ENGINE_DATA_DIR) + "/marvesh/BMP/MENI2/";

TEST(HeadquartersPictures, AreInTheDataTreeAtTheirSizes) {
    struct Case {
        const char* file;
        int w, h;
    };
    const std::vector<Case> cases = {
        {"HQ.BMP", 800, 600},       {"GOTOVUSA.JPG", 800, 600},   {"GOTOVGER.JPG", 800, 600},
        {"GOTOVENG.JPG", 800, 600}, {"GOTOVJAPAN.JPG", 800, 600}, {"GOTOVCAN.JPG", 800, 600},
        {"GOTOVaus.JPG", 800, 600}, {"GOTOVitaly.JPG", 800, 600}, {"PORAZ.jpg", 800, 600},
        {"ZNAK.BMP", 248, 180},
    };
    for (const Case& c : cases) {
        const kit::Bitmap b = kit::LoadPicture(Data + c.file);
        EXPECT_EQ(b.Width(), c.w) << c.file;
        EXPECT_EQ(b.Height(), c.h) << c.file;
    }
}

}  // namespace

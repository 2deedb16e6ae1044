// The pictures behind the end of a mission and the buy screen are in the naval
// data tree at the sizes the screens draw them; a contact sheet of them is written for a person to
// look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "tests/support/shots.h"

namespace {

const std::string Data = std::string(ENGINE_DATA_DIR) + "/marvesh/BMP/";

TEST(MissionEndPictures, AreInTheDataTreeAtTheirSizes) {
    struct Case {
        const char* file;
        int w, h;
    };
    const std::vector<Case> cases = {
        {"MENI2/POBusa.jpg", 800, 600},     {"MENI2/POBnem.jpg", 800, 600}, {"MENI2/POBeng.jpg", 800, 600},
        {"MENI2/POBjap.jpg", 800, 600},     {"MENI/victory.jpg", 800, 600}, {"MENI2/PORAZ.jpg", 800, 600},
        {"MENI2/KRATKITIRP.jpg", 798, 180},
    };
    std::vector<kit::Bitmap> shown;
    for (const Case& c : cases) {
        const kit::Bitmap b = kit::LoadPicture(Data + c.file);
        EXPECT_EQ(b.Width(), c.w) << c.file;
        EXPECT_EQ(b.Height(), c.h) << c.file;
        shown.push_back(b);
    }
    // A sheet of a victory, the defeat and the buy screen's strip.
    kit::Bitmap sheet(1600, 1200);
    kit::Canvas& c = sheet.GetCanvas();
    c.Draw(0, 0, shown[0]);
    c.Draw(800, 0, shown[5]);
    c.Draw(0, 600, shown[6]);
    SaveShot(sheet, "mission_end_pictures.png");
}

}  // namespace

// The pictures the space screens after the menu draw are in the space data tree at the sizes
// their screens need: the message form's backgrounds at the form's size, the full-screen
// backgrounds at the 800 x 600 screen, the help form's two pictures at the sizes it takes for
// them, and the two corner pictures in their corners.
#include <gtest/gtest.h>

#include <string>

#include "platform/data_path.h"
#include "platform/picture.h"

namespace {

struct Expected {
    const char* path;  // as the screens name it under the data folder
    int width, height;
};

TEST(SpaceScreenPictures, EveryPictureIsThereAtItsScreensSize) {
    const std::string root = kit::DataPath::Root();
    kit::DataPath::SetRoot(std::string(ENGINE_DATA_DIR) + "/quorvex");
    const Expected pictures[] = {
        // The message form, for the general, deployment, liberated and conquered texts.
        {"\\BMP\\MENI\\PORUKA.JPG", 426, 294},
        {"\\BMP\\MENI\\AVIO.JPG", 426, 294},
        {"\\BMP\\MENI\\LUKAPC.JPG", 426, 294},
        {"\\BMP\\MENI\\LUKA.JPG", 426, 294},
        // The end of a mission, the score tables, the tutorial's pages and the fleet screen, all
        // drawn from the top left corner of the screen (the end screen names the first in lower
        // case).
        {"\\BMP\\MENI\\victory.jpg", 800, 600},
        {"\\BMP\\MENI\\GALAXY.JPG", 800, 600},
        {"\\BMP\\MENI\\SKUP.JPG", 800, 600},
        {"\\BMP\\MENI\\SSMOON.JPG", 800, 600},
        {"\\BMP\\MENI\\SSMEN1.JPG", 800, 600},
        {"\\BMP\\MENI\\ssStation.JPG", 800, 600},
        {"\\BMP\\MENI\\SSMENI.JPG", 800, 600},
        {"\\BMP\\MENI\\ORDER.JPG", 800, 600},
        {"\\BMP\\MENI\\GUBICI.JPG", 800, 600},
        // The help form takes these sizes for its game and buying help.
        {"\\BMP\\MENI\\GAMEHELP.bmp", 606, 540},
        {"\\BMP\\MENI\\HELPBUY.bmp", 667, 492},
        // The selection's lower right corner, from (419, 283) to the screen's corner.
        {"\\BMP\\MENI\\SSBLUECORNER.JPG", 800 - 419, 600 - 283},
    };
    for (const Expected& e : pictures) {
        SCOPED_TRACE(e.path);
        ASSERT_TRUE(kit::DataPath::Exists(e.path));
        const kit::Bitmap b = kit::LoadPicture(kit::DataPath::Resolve(e.path));
        EXPECT_EQ(b.Width(), e.width);
        EXPECT_EQ(b.Height(), e.height);
    }
    // The briefing draws its corner at (2, 4) and the half-size badge from (4, 80) under it.
    ASSERT_TRUE(kit::DataPath::Exists("\\BMP\\MENI\\SSCORNER.JPG"));
    const kit::Bitmap corner = kit::LoadPicture(kit::DataPath::Resolve("\\BMP\\MENI\\SSCORNER.JPG"));
    EXPECT_LE(4 + corner.Height(), 80);
    EXPECT_GT(corner.Width(), 100);
    kit::DataPath::SetRoot(root);
}

}  // namespace

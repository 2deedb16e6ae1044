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
        {"\\BMP\\MENI\\ssTECH.JPG", 800, 600},
        // The help form takes these sizes for its game and buying help.
        {"\\BMP\\MENI\\GAMEHELP.bmp", 606, 540},
        {"\\BMP\\MENI\\HELPBUY.bmp", 667, 492},
        // The game screen's unit panels, a player's and a computer unit's half, and the strip
        // under its buttons.
        {"\\BMP\\MENI\\maska.BMP", 205, 285},
        {"\\BMP\\MENI\\maska2.BMP", 205, 156},
        {"\\BMP\\MENI\\MALIbrod.BMP", 201, 39},
        // The technology centre's background.
        {"\\BMP\\MENI\\ssTECH.JPG", 800, 600},
        // Pictures drawn from a point to the screen's lower right corner: the headquarters' column
        // from (475, 0), the buy screen's world from (315, 400), the level screen's picture from
        // (420, 280).
        {"\\BMP\\MENI\\HQ.BMP", 800 - 475, 600},
        {"\\BMP\\MENI\\SSSATURN.BMP", 800 - 315, 600 - 400},
        {"\\BMP\\MENI\\SSlevel.JPG", 800 - 420, 600 - 280},
        // The rank insignia's template: the insignia are cut at its size.
        {"\\BMP\\bmPOM1.BMP", 51, 15},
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
    // Sheets cut by a grid need at least the grid: eight insignia of 51 x 15 at a pitch of 16,
    // six medals of 70 x 100, three across and two down at a pitch of 71 x 101.
    const Expected sheets[] = {{"\\BMP\\MR_CIN.BMP", 51, 7 * 16 + 15}, {"\\BMP\\MR_MED.BMP", 2 * 71 + 70, 101 + 100}};
    for (const Expected& e : sheets) {
        SCOPED_TRACE(e.path);
        ASSERT_TRUE(kit::DataPath::Exists(e.path));
        const kit::Bitmap b = kit::LoadPicture(kit::DataPath::Resolve(e.path));
        EXPECT_GE(b.Width(), e.width);
        EXPECT_GE(b.Height(), e.height);
    }
    // The briefing draws its corner at (2, 4) and the half-size badge from (4, 80) under it.
    ASSERT_TRUE(kit::DataPath::Exists("\\BMP\\MENI\\SSCORNER.JPG"));
    const kit::Bitmap corner = kit::LoadPicture(kit::DataPath::Resolve("\\BMP\\MENI\\SSCORNER.JPG"));
    EXPECT_LE(4 + corner.Height(), 80);
    EXPECT_GT(corner.Width(), 100);
    kit::DataPath::SetRoot(root);
}

}  // namespace

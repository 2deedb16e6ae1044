// The game screen's message panel finds its background picture in the naval data tree, at the
// panel's picture size.
#include <gtest/gtest.h>

#include <string>

#include "platform/bitmap.h"
#include "platform/picture.h"

namespace {

TEST(MessagePanelArt, TheNavalTreeHoldsThePanelPictureAtItsSize) {
    const std::string path = std::string(ENGINE_DATA_DIR) + "/marvesh/BMP/MENI/MessagePanel.bmp";
    const kit::Bitmap b = kit::LoadBmp(path);
    EXPECT_EQ(b.Width(), 425);
    EXPECT_EQ(b.Height(), 297);
}

}  // namespace

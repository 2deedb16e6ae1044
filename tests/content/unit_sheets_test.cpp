// The unit pictures and explosion frames of the shipped naval sheets, cut from the built data
// tree the way the game cuts them: every picture keeps inside its cell and off the corner where
// its badge (flag and class marker) is drawn, submarines stand out on every sea tile, and the
// explosion frames are solid shapes, not scattered dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/view/painter_internals.h"
#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/data_path.h"
#include "platform/image_list.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/naval_screens.h"
#include "tests/support/shots.h"
#include "tests/support/state_scope.h"
#include "tests/support/text_contrast.h"
#include "tools/content_gen/unit_table.h"

namespace {

// Pixels kept clear between a picture and its cell's edge, and around its badge.
constexpr int EdgeMargin = 2;
constexpr int BadgeClearance = 1;
// The unit slot the badge places are asked of.
constexpr UnitId ProbeUnit = 60001;
// Marker size on the cell, as the sheets cut it.
constexpr int MarkerWidth = 14, MarkerHeight = 10;
// The least contrast of a submarine's rim against the sea, as for any graphic a player must see.
constexpr double LeastOutlineRatio = 3.0;
// At most this share of a frame's pixels may be lone dots or pinholes.
constexpr double MostScatteredShare = 0.01;

bool IsPicture(const kit::Bitmap& b, int x, int y) {
    return x >= 0 && y >= 0 && x < b.Width() && y < b.Height() && b.GetPixel(x, y) != kit::colors::White;
}

// One side's list at one cell size, as the game draws it on the map.
struct Sheet {
    const char* name;
    const kit::ImageList* list;
    int tileSize;
    bool badges;  // drawn on the map with a badge; the 42-pixel pictures are the panels' icons
};

class UnitSheets : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BMP/str64/MR_OBJ.BMP", "BMP/str64/MR_OBJpc.BMP", "BMP/MR_OBJ.BMP", "BMP/str64/MR_BUM.BMP"});
        screens_.Start(640, 480);
        screens_.LoadSprites();
        ASSERT_GT(PlayerUnitImages.Count(), 0);
    }
    // The game's sheets: both sides on the 64-pixel map, and the player's 42-pixel pictures of
    // the panels and lists, which carry no badge (the computer's exist at 64 pixels only).
    static std::vector<Sheet> Sheets() {
        return {{"player 64", &PlayerUnitImages, 64, true},
                {"computer 64", &EnemyUnitImages, 64, true},
                {"player 42", &UnitIconImages, 42, false}};
    }
    StateScope state_;
    NavalScreens screens_;
};

// The rectangles of the badge of a unit of this type and heading at the sheet's cell size, as
// the unit painter draws them.
std::vector<kit::Rect> BadgeRects(int type, int heading, int tileSize) {
    const std::uint16_t keep = TileSize;
    TileSize = static_cast<std::uint16_t>(tileSize);
    UnitObjects[ProbeUnit].TypeId = static_cast<UnitTypeId>(type);
    const kit::Point m = UnitSpriteOffset(ProbeUnit, static_cast<std::uint8_t>(heading));
    const kit::Point f = TypeSpriteOffset(static_cast<UnitTypeId>(type), static_cast<std::uint8_t>(heading));
    TileSize = keep;
    const int k = IsAircraftType(type) ? 0 : 1;
    const kit::Point flag{k * m.x + f.x, k * m.y + f.y};
    return {{m.x, m.y, m.x + MarkerWidth, m.y + MarkerHeight},
            {flag.x, flag.y, flag.x + SpriteInsetA, flag.y + SpriteInsetB}};
}

TEST_F(UnitSheets, EveryPictureKeepsInsideItsCellAndOffItsBadgeInEveryHeading) {
    for (const Sheet& s : Sheets()) {
        for (const gen::UnitArt& u : gen::Units) {
            const bool twoCell = gen::IsTwoCell(u);
            const bool installation = IsPortInstallationType(u.type);
            const int row = UnitTypes[u.type].PictureRow;
            for (int h = 0; h < 8; ++h) {
                const int index = row * 8 + h;
                if (index >= s.list->Count()) continue;
                const kit::Bitmap& cell = s.list->Cell(index);
                const int ts = cell.Width();
                int edge = 0, badge = 0;
                const std::vector<kit::Rect> rects =
                    installation || !s.badges ? std::vector<kit::Rect>{} : BadgeRects(u.type, h, s.tileSize);
                for (int y = 0; y < cell.Height(); ++y)
                    for (int x = 0; x < ts; ++x) {
                        if (!IsPicture(cell, x, y)) continue;
                        if (!twoCell &&
                            (x < EdgeMargin || y < EdgeMargin || x >= ts - EdgeMargin || y >= ts - EdgeMargin))
                            ++edge;
                        for (const kit::Rect& r : rects)
                            if (x >= r.left - BadgeClearance && x < r.right + BadgeClearance &&
                                y >= r.top - BadgeClearance && y < r.bottom + BadgeClearance) {
                                ++badge;
                                break;
                            }
                    }
                EXPECT_EQ(edge, 0) << s.name << ": " << u.code << " (type " << u.type << ") heading " << h << " has "
                                   << edge << " pixels within " << EdgeMargin << " of its cell's edge";
                EXPECT_EQ(badge, 0) << s.name << ": " << u.code << " (type " << u.type << ") heading " << h
                                    << " covers " << badge << " pixels of its badge corner";
            }
        }
    }
}

// The colour of the pixels of b, by luminance, at the share q (0 the darkest, 1 the lightest).
kit::Color Quantile(std::vector<kit::Color> px, double q) {
    std::sort(px.begin(), px.end(),
              [](kit::Color a, kit::Color b) { return text_contrast::Luminance(a) < text_contrast::Luminance(b); });
    return px[std::min(px.size() - 1, static_cast<std::size_t>(q * static_cast<double>(px.size())))];
}

TEST_F(UnitSheets, SubmarinesStandOutOnEverySeaTileForBothSidesAndSizes) {
    // The sea's usual colour and its lighter shading, over every sea tile of both lists.
    LoadSeaTiles();
    std::vector<kit::Color> seas;
    for (const kit::ImageList* tiles : {&SeaTileImages, &SeaTileLightImages})
        for (int i = 0; i < tiles->Count(); ++i) {
            const kit::Bitmap& t = tiles->Cell(i);
            std::vector<kit::Color> px;
            for (int y = 0; y < t.Height(); ++y)
                for (int x = 0; x < t.Width(); ++x) px.push_back(t.GetPixel(x, y));
            seas.push_back(Quantile(px, 0.5));
            seas.push_back(Quantile(px, 0.9));
        }
    ASSERT_FALSE(seas.empty());
    for (const Sheet& s : Sheets())
        for (const gen::UnitArt& u : gen::Units) {
            if (u.art != gen::Art::Submarine) continue;
            for (int h = 0; h < 8; ++h) {
                const kit::Bitmap& cell = s.list->Cell(UnitTypes[u.type].PictureRow * 8 + h);
                // The rim: picture pixels beside a transparent one, where the sea meets the boat.
                std::vector<kit::Color> rim;
                for (int y = 0; y < cell.Height(); ++y)
                    for (int x = 0; x < cell.Width(); ++x)
                        if (IsPicture(cell, x, y) && (!IsPicture(cell, x - 1, y) || !IsPicture(cell, x + 1, y) ||
                                                      !IsPicture(cell, x, y - 1) || !IsPicture(cell, x, y + 1)))
                            rim.push_back(cell.GetPixel(x, y));
                ASSERT_FALSE(rim.empty()) << s.name << ": " << u.code << " heading " << h;
                const kit::Color edge = Quantile(rim, 0.5);
                double worst = 99;
                for (const kit::Color sea : seas) worst = std::min(worst, text_contrast::Ratio(edge, sea));
                EXPECT_GE(worst, LeastOutlineRatio)
                    << s.name << ": " << u.code << " (type " << u.type << ") heading " << h << " has a rim of "
                    << int(edge.r) << ", " << int(edge.g) << ", " << int(edge.b) << " at " << worst << ":1 on the sea";
            }
        }
}

// Every frame of the list keeps at most MostScatteredShare of its pixels as lone dots (a shown
// pixel with no shown neighbour) or pinholes (a transparent one among four shown); the frames
// are written over sea blue to shots/<shot> for the eye.
void ExpectSolidFrames(const kit::ImageList& frames, const std::string& what, const std::string& shot) {
    ASSERT_GT(frames.Count(), 0) << what;
    kit::Bitmap strip(frames.Count() * (frames.Width() + 2), frames.Height());
    strip.GetCanvas().brush.color = kit::Color{28, 74, 128};
    strip.GetCanvas().FillRect({0, 0, strip.Width(), strip.Height()});
    for (int i = 0; i < frames.Count(); ++i) {
        const kit::Bitmap& f = frames.Cell(i);
        frames.Draw(strip, i * (f.Width() + 2), 0, i);
        int shown = 0, scattered = 0;
        for (int y = 0; y < f.Height(); ++y)
            for (int x = 0; x < f.Width(); ++x) {
                const int around =
                    IsPicture(f, x - 1, y) + IsPicture(f, x + 1, y) + IsPicture(f, x, y - 1) + IsPicture(f, x, y + 1);
                if (IsPicture(f, x, y)) {
                    ++shown;
                    if (around == 0) ++scattered;  // a lone dot
                } else if (around == 4) {
                    ++scattered;  // a pinhole
                }
            }
        if (shown == 0) continue;
        EXPECT_LE(scattered, MostScatteredShare * shown)
            << what << " frame " << i << " has " << scattered << " lone dots and pinholes among " << shown << " pixels";
    }
    SaveShot(strip, shot, 3);
}

TEST_F(UnitSheets, ExplosionFramesAreSolidShapesWithoutScatteredDots) {
    ExpectSolidFrames(ExplosionImages, "naval explosion", "explosion_frames_on_sea.png");
}

TEST_F(UnitSheets, TheSpaceProgramsBlastFramesAreSolidShapesToo) {
    SKIP_UNLESS_SPACE_BUILT({"BMP/MR_BUM.BMP", "BMP/ssMR_OBJ.BMP"});
    SpaceMode = 1;
    TileSize = SmallTileSize;
    AppFolder = data_tree::Space;
    kit::DataPath::SetRoot(data_tree::Space);
    FillUnitTypeTable();
    LoadSpriteSheets();
    ExpectSolidFrames(ExplosionImages, "space blast", "quorvex_blast_frames.png");
}

}  // namespace

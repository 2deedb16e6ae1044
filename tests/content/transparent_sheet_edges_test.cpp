// The built sheets that the game cuts into masked lists, where pure white is transparent: no
// near-white pixel lies beside a transparent one, since over the dark map or space it would
// show as a pale speck around the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/picture.h"
#include "tests/support/data_tree.h"

namespace {

// A pixel with every channel at or above this (but not pure white) reads as white on screen.
constexpr int NearWhiteFloor = 235;

bool IsClear(kit::Color c) { return c.r == 255 && c.g == 255 && c.b == 255; }
bool IsNearWhite(kit::Color c) {
    return !IsClear(c) && c.r >= NearWhiteFloor && c.g >= NearWhiteFloor && c.b >= NearWhiteFloor;
}

// The near-white pixels of a sheet that touch a transparent one (four neighbours), as "x,y".
std::vector<std::string> Specks(const kit::Bitmap& b) {
    std::vector<std::string> found;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            if (!IsNearWhite(b.GetPixel(x, y))) continue;
            const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                const int nx = x + dx[k], ny = y + dy[k];
                if (nx < 0 || ny < 0 || nx >= b.Width() || ny >= b.Height()) continue;
                if (IsClear(b.GetPixel(nx, ny))) {
                    found.push_back(std::to_string(x) + "," + std::to_string(y));
                    break;
                }
            }
        }
    return found;
}

// The sheets cut into masked lists by the naval loader, in each cell-size folder, and by the
// space loader. The naval one-cell unit sheets (MR_OBJ*) are left out: their submarines carry a
// pale foam rim on purpose, drawn over the sea, where it is what lets the dark boat read.
std::vector<std::string> NavalMaskedSheets() {
    std::vector<std::string> out;
    for (const char* folder : {"BMP/", "BMP/str54/", "BMP/str64/"})
        for (const char* name : {"MR_SIM", "MR_ZEM", "MR_BUM", "MR_new", "MR_newPC"})
            out.push_back(std::string(folder) + name + ".BMP");
    return out;
}

std::vector<std::string> SpaceMaskedSheets() {
    std::vector<std::string> out;
    for (const char* name : {"MR_SIM", "MR_COSAK", "MR_SARA", "MR_BUM", "ssMR_OBJ", "ssMR_OBJ2", "ssMR_OBJ3",
                             "ssMR_OBJpc", "ssMR_OBJ2pc", "ssMR_OBJ3pc"})
        out.push_back(std::string("BMP/") + name + ".BMP");
    for (int set = 0; set <= 9; ++set) out.push_back("BMP/ssMR_ZEM" + std::to_string(set) + ".BMP");
    return out;
}

void ExpectNoSpecks(const std::string& tree, const std::vector<std::string>& sheets) {
    int checked = 0;
    for (const std::string& rel : sheets) {
        const std::string path = tree + "/" + rel;
        if (!std::filesystem::exists(path)) continue;  // not every folder carries every sheet
        ++checked;
        const std::vector<std::string> specks = Specks(kit::LoadBmp(path));
        std::ostringstream where;
        for (size_t i = 0; i < specks.size() && i < 8; ++i) where << " (" << specks[i] << ")";
        EXPECT_TRUE(specks.empty()) << rel << ": " << specks.size()
                                    << " near-white pixels beside the transparent white," << where.str();
    }
    EXPECT_GT(checked, 0) << "no masked sheet found in " << tree;
}

// The rule on small pictures: a pale pixel counts only when it touches a transparent one side
// by side, and only when every channel is pale.
TEST(TransparentSheetEdges, FindsOnlyPalePixelsBesideTheTransparentWhite) {
    const struct {
        const char* what;
        kit::Color pale;
        bool diagonal;
        size_t specks;
    } cases[] = {
        {"pale beside clear", {240, 240, 240}, false, 1},
        {"one channel darker", {240, 234, 240}, false, 0},
        {"at the floor", {235, 235, 235}, false, 1},
        {"clear only diagonally", {250, 250, 250}, true, 0},
    };
    for (const auto& c : cases) {
        kit::Bitmap b(3, 3, kit::Color{20, 30, 40});
        b.SetPixel(1, 1, c.pale);
        b.SetPixel(c.diagonal ? 0 : 1, 0, kit::colors::White);
        EXPECT_EQ(Specks(b).size(), c.specks) << c.what;
    }
}

TEST(TransparentSheetEdges, NavalMaskedSheetsHaveNoNearWhiteRim) {
    SKIP_UNLESS_BUILT({"BMP/str64/MR_OBJ.BMP", "BMP/MR_OBJ.BMP"});
    ExpectNoSpecks(data_tree::Naval, NavalMaskedSheets());
}

TEST(TransparentSheetEdges, SpaceMaskedSheetsHaveNoNearWhiteRim) {
    SKIP_UNLESS_SPACE_BUILT({"BMP/ssMR_OBJ.BMP", "BMP/ssMR_ZEM0.BMP"});
    ExpectNoSpecks(data_tree::Space, SpaceMaskedSheets());
}

}  // namespace

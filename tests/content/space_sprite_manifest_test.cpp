// Every sheet the space program cuts into its image lists is in its built data tree, large enough
// for the grid it is cut by; the unit pictures fill every heading of every class in both sides'
// colours; and each sheet is laid out, cell by cell, as a contact sheet under build/shots/lists/
// for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/data_path.h"
#include "platform/picture.h"
#include "state/unit_types.h"
#include "tests/support/shots.h"
#include "tools/content_gen/space_unit_table.h"

namespace {

constexpr int TS = 42;
const kit::Color Clear{255, 255, 255};

// A sheet as the space loader cuts it: columns x rows cells of w x h at a pitch of one more.
struct Grid {
    const char* path;  // under the data folder
    int columns, rows, w, h;
    bool masked;  // white is transparent where the list draws it
};

const Grid Sheets[] = {
    {"BMP/ssBRUSH1.BMP", 1, 1, 8, 8, false},      {"BMP/ssBRUSH2.BMP", 1, 1, 8, 8, false},
    {"BMP/AntiStealth.BMP", 1, 1, 40, 8, false},  {"BMP/ssMR_POZ.BMP", 16, 1, TS, TS, false},
    {"BMP/MR_SIM.BMP", 21, 1, TS, TS, true},      {"BMP/MR_COSAK.BMP", 4, 4, TS, TS, true},
    {"BMP/ZASTAVE.BMP", 11, 1, 50, 35, false},    {"BMP/ssMR_OZN.BMP", 3, 22, 14, 8, false},
    {"BMP/ssMR_OZN2.BMP", 3, 22, 14, 8, false},   {"BMP/ssMR_OZNpc.BMP", 3, 22, 14, 8, false},
    {"BMP/ssMR_OBJ.BMP", 8, 16, TS, TS, true},    {"BMP/ssMR_OBJ2.BMP", 8, 17, TS, TS, true},
    {"BMP/ssMR_OBJ3.BMP", 8, 22, TS, TS, true},   {"BMP/ssMR_OBJpc.BMP", 8, 16, TS, TS, true},
    {"BMP/ssMR_OBJ2pc.BMP", 8, 17, TS, TS, true}, {"BMP/ssMR_OBJ3pc.BMP", 8, 22, TS, TS, true},
    {"BMP/MR_SARA.BMP", 3, 1, TS, TS, true},      {"BMP/MR_BUM.BMP", 5, 3, TS, TS, true},
    {"BMP/MR_MZAS.BMP", 12, 1, 17, 12, false},    {"BMP/MR_STETA.BMP", 4, 1, 17, 17, false},
    {"BMP/ssMR_TECH.BMP", 5, 1, 13, 15, false},
};

// The least size of a grid: (cells - 1) x pitch + cell, with pitch = cell + 1.
int Need(int cells, int cell) { return (cells - 1) * (cell + 1) + cell; }

class SpaceSprites : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = kit::DataPath::Root();
        kit::DataPath::SetRoot(std::string(ENGINE_DATA_DIR) + "/quorvex");
    }
    void TearDown() override { kit::DataPath::SetRoot(root_); }
    static bool Has(const std::string& path) { return kit::DataPath::Exists(path); }
    static kit::Bitmap Load(const std::string& path) { return kit::LoadPicture(kit::DataPath::Resolve(path)); }

private:
    std::string root_;
};

std::vector<Grid> AllSheets() {
    std::vector<Grid> all(std::begin(Sheets), std::end(Sheets));
    static std::vector<std::string> terrain;
    terrain.clear();
    for (int set : gen::SpaceTerrainSets) terrain.push_back("BMP/ssMR_ZEM" + std::to_string(set) + ".BMP");
    for (const std::string& t : terrain) all.push_back({t.c_str(), 10, 25, TS, TS, true});
    return all;
}

TEST_F(SpaceSprites, EverySheetIsThereWithItsGrid) {
    for (const Grid& g : AllSheets()) {
        SCOPED_TRACE(g.path);
        ASSERT_TRUE(Has(g.path)) << "missing";
        const kit::Bitmap b = Load(g.path);
        EXPECT_GE(b.Width(), Need(g.columns, g.w));
        EXPECT_GE(b.Height(), Need(g.rows, g.h));
    }
}

kit::Bitmap Cell(const kit::Bitmap& sheet, const Grid& g, int column, int row) {
    kit::Bitmap cell(g.w, g.h);
    cell.GetCanvas().CopyRect({0, 0, g.w, g.h}, sheet,
                              {column * (g.w + 1), row * (g.h + 1), column * (g.w + 1) + g.w, row * (g.h + 1) + g.h});
    return cell;
}

int DrawnPixels(const kit::Bitmap& cell) {
    int n = 0;
    for (int y = 0; y < cell.Height(); ++y)
        for (int x = 0; x < cell.Width(); ++x) n += cell.GetPixel(x, y) != Clear;
    return n;
}

// The picture of a class's row at a heading, from the player's or the computer's sheets.
kit::Bitmap UnitPicture(int pictureRow, int heading, bool computer) {
    const char* names[3] = {"BMP/ssMR_OBJ", "BMP/ssMR_OBJ2", "BMP/ssMR_OBJ3"};
    const int first[3] = {0, 16, 33};
    const int sheet = pictureRow < 16 ? 0 : pictureRow < 33 ? 1 : 2;
    const std::string path = std::string(names[sheet]) + (computer ? "pc" : "") + ".BMP";
    const Grid g{path.c_str(), 8, 1, TS, TS, true};
    return Cell(kit::LoadPicture(kit::DataPath::Resolve(path)), g, heading, pictureRow - first[sheet]);
}

// Every class shows a picture in each of the eight headings, on both sides; a two-cell class
// also shows its stern half in the row after its own.
TEST_F(SpaceSprites, EveryClassIsDrawnInEveryHeadingOnBothSides) {
    FillSpaceUnitTypeTable();
    for (int i = 0; i < gen::SpaceUnitCount; ++i) {
        const int type = gen::SpaceUnits[i].type;
        SCOPED_TRACE(UnitTypes[type].TypeName.Str());
        std::vector<int> rows{UnitTypes[type].PictureRow};
        if (type >= 50 && type <= 79) rows.push_back(UnitTypes[type].PictureRow + 1);
        for (int row : rows)
            for (int heading = 0; heading < 8; ++heading)
                for (bool computer : {false, true})
                    EXPECT_GT(DrawnPixels(UnitPicture(row, heading, computer)), 40)
                        << "row " << row << " heading " << heading << (computer ? " computer" : " player");
    }
}

// The player's ships are steel with blue lights and the computer's crimson, so a glance tells
// them apart: over every class the player's pictures are bluer than red, the computer's redder.
TEST_F(SpaceSprites, TheTwoSidesAreToldApartByColour) {
    FillSpaceUnitTypeTable();
    for (int i = 0; i < gen::SpaceUnitCount; ++i) {
        const int row = UnitTypes[gen::SpaceUnits[i].type].PictureRow;
        SCOPED_TRACE(gen::SpaceUnits[i].code);
        for (bool computer : {false, true}) {
            long red = 0, blue = 0;
            const kit::Bitmap p = UnitPicture(row, 0, computer);
            for (int y = 0; y < TS; ++y)
                for (int x = 0; x < TS; ++x)
                    if (const kit::Color c = p.GetPixel(x, y); c != Clear) red += c.r, blue += c.b;
            if (computer)
                EXPECT_GT(red, blue * 3 / 2);
            else
                EXPECT_GT(blue, red);
        }
    }
}

// The sheets draw each class in the rows the space unit-type table gives it.
TEST_F(SpaceSprites, GeneratorRowsFollowTheSpaceUnitTypes) {
    FillSpaceUnitTypeTable();
    for (int i = 0; i < gen::SpaceUnitCount; ++i) {
        const gen::SpaceArt& a = gen::SpaceUnits[i];
        SCOPED_TRACE(a.code);
        EXPECT_EQ(UnitTypes[a.type].TypeCode.Str(), a.code);
        EXPECT_EQ(UnitTypes[a.type].PictureRow, a.pictureRow);
        EXPECT_EQ(UnitTypes[a.type].MapSpriteRow, a.mapSpriteRow);
    }
}

// Masked cells are cut at half coverage: next to a transparent pixel there is never a pale one,
// which would show as a white fringe on the dark map.
TEST_F(SpaceSprites, MaskedCellsHaveNoPaleFringe) {
    for (const Grid& g : AllSheets()) {
        if (!g.masked || std::string(g.path) == "BMP/MR_BUM.BMP") continue;  // the blast is dithered
        SCOPED_TRACE(g.path);
        const kit::Bitmap sheet = Load(g.path);
        int fringe = 0;
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.columns; ++c) {
                const kit::Bitmap cell = Cell(sheet, g, c, r);
                for (int y = 1; y + 1 < g.h; ++y)
                    for (int x = 1; x + 1 < g.w; ++x) {
                        const kit::Color p = cell.GetPixel(x, y);
                        if (p == Clear || std::min({p.r, p.g, p.b}) < 235) continue;
                        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                            if (cell.GetPixel(x + dx, y + dy) == Clear) {
                                ++fringe;
                                break;
                            }
                    }
            }
        EXPECT_EQ(fringe, 0);
    }
}

// Each sheet cut cell by cell, masked ones over the dark blue of space so a hole or a fringe would
// show, into build/shots/lists/space_<sheet>.png.
TEST_F(SpaceSprites, ContactSheetsOfEveryList) {
    constexpr int Gap = 3;
    const kit::Color Space{10, 14, 40}, Backing{64, 64, 64};
    std::filesystem::create_directories(std::string(ENGINE_SHOTS_DIR) + "/lists");
    for (const Grid& g : AllSheets()) {
        const kit::Bitmap sheet = Load(g.path);
        kit::Bitmap page(Gap + g.columns * (g.w + Gap), Gap + g.rows * (g.h + Gap));
        kit::Canvas& c = page.GetCanvas();
        c.brush.color = Backing;
        c.FillRect({0, 0, page.Width(), page.Height()});
        for (int r = 0; r < g.rows; ++r)
            for (int col = 0; col < g.columns; ++col) {
                const int x = Gap + col * (g.w + Gap), y = Gap + r * (g.h + Gap);
                c.brush.color = Space;
                c.FillRect({x, y, x + g.w, y + g.h});
                const kit::Bitmap cell = Cell(sheet, g, col, r);
                if (g.masked)
                    c.DrawTransparent(x, y, cell, Clear);
                else
                    c.Draw(x, y, cell);
            }
        std::string name = std::string(g.path).substr(4);
        name = "lists/space_" + name.substr(0, name.size() - 4) + ".png";
        const int zoom = g.w < 20 ? 4 : 2;
        EXPECT_FALSE(SaveShot(page, name, zoom).empty());
    }
}

}  // namespace

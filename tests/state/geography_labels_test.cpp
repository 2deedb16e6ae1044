// Geography labels written as picture cells into map layer 3, the terrain texture row, and the
// place names of ports.
#include "state/geography_labels.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>

#include "platform/headless.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "tests/support/flat_probes.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace fs = std::filesystem;

namespace {

constexpr int TEX = 40;

class GeographyLabelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        TileSize = 64;
        AppFolder = root_.Path().string();
        SetSpriteFolders();
        for (auto& column : MapLayers[3]) column.Fill(0);
        const fs::path s = root_.Path() / "BMP" / "str64";
        flat::Blank(s / "0.BMP", 64, 64);
        flat::Blank(s / "0-blank.BMP", 2 * 64, 64);  // narrower than the long labels
        WriteTexture(TEX);
    }

    fs::path SpritePath(const char* name) const { return root_.Path() / "BMP" / "str64" / name; }

    // The texture sheet of the first `rows` geographies, cell i of row g - 1 coloured
    // (tag, g - 1, i); widerBy pixels more on the right than the grid needs.
    void WriteTexture(int tag, int widerBy = 0, int rows = 18) const {
        kit::Bitmap tex(17 * 129 + 128 + widerBy, (rows - 1) * 65 + 64, flat::Separator);
        for (int g = 1; g <= rows; ++g)
            for (int i = 0; i < 36; ++i)
                flat::FillCell(tex, (i / 2) * 129 + (i % 2) * 64, (g - 1) * 65, 64, 64,
                               flat::CellColour(tag, g - 1, i));
        flat::Save(tex, SpritePath("MR_TEX.BMP"));
    }

    int LabelCellsInLayer3() const {
        int n = 0;
        for (int x = 1; x <= MapSide; ++x)
            for (int y = 1; y <= MapSide; ++y) n += MapLayers[3][x][y] != 0;
        return n;
    }

    TempDataRoot root_;
    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(GeographyLabelsTest, GeographiesWithoutATableDrawNothing) {
    for (int g : {0, 1, 5, 8, 10, 12, 15, 18}) {
        DrawGeographyLabels(static_cast<std::uint8_t>(g));
        EXPECT_EQ(GeoLabelImages.Count(), 0) << g;
        EXPECT_EQ(LabelCellsInLayer3(), 0) << g;
    }
    EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
}

// Each label's cells run to the right of its column with consecutive values from 900 on, in
// table order; "Vis" fits one cell.
TEST_F(GeographyLabelsTest, LabelCellsAreNumberedInTableOrder) {
    DrawGeographyLabels(6);
    ASSERT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
    EXPECT_EQ(GeographyLabels[5].Text, "Vis");
    EXPECT_EQ(GeographyLabels[19].Text, "T y r r h e n i a n   S e a");
    EXPECT_EQ(GeographyLabels[20].Column, 0);

    int next = 900;
    for (int i = 1; i <= 19; ++i) {
        const GeographyLabel& l = GeographyLabels[i];
        SCOPED_TRACE(l.Text.Str());
        ASSERT_EQ(MapLayers[3][l.Column][l.Row], next);
        int cells = 1;
        while (MapLayers[3][l.Column + cells][l.Row] == next + cells) ++cells;
        if (l.Text.Str() == "Vis") {
            EXPECT_EQ(cells, 1);
        }
        if (l.Text.Str() == "M e d i t e r r a n e a n   S e a") {
            EXPECT_GE(cells, 3);
        }
        next += cells;
    }
    EXPECT_EQ(GeoLabelImages.Count(), next - 900);
    EXPECT_EQ(LabelCellsInLayer3(), next - 900);
    EXPECT_TRUE(GeoLabelImages.Masked());
}

// The text is drawn hard-edged: black shadow and the label colour on white, no blended pixels
// that would show as a halo once white is keyed out.
TEST_F(GeographyLabelsTest, LabelPixelsAreWhiteShadowOrTextColourOnly) {
    DrawGeographyLabels(6);
    const std::set<std::uint32_t> allowed = {kit::colors::White.Pixel(), kit::colors::Black.Pixel(),
                                             kit::colors::Silver.Pixel(), kit::colors::Aqua.Pixel()};
    std::set<std::uint32_t> seen;
    for (int i = 0; i < GeoLabelImages.Count(); ++i) {
        const kit::Bitmap& cell = GeoLabelImages.Cell(i);
        for (int y = 0; y < cell.Height(); ++y)
            for (int x = 0; x < cell.Width(); ++x) {
                const std::uint32_t p = cell.GetPixel(x, y).Pixel();
                ASSERT_TRUE(allowed.count(p)) << "cell " << i << " pixel " << x << ", " << y << ": " << std::hex << p;
                seen.insert(p);
            }
    }
    EXPECT_EQ(seen, allowed);
}

TEST_F(GeographyLabelsTest, TerrainTextureTakesTheGeographysRowInPairs) {
    LoadTerrainTexture(2);
    ASSERT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
    ASSERT_EQ(TextureImages.Count(), 36);
    EXPECT_TRUE(TextureImages.Masked());
    for (int i = 0; i < 36; ++i) EXPECT_TRUE(flat::IsCell(TextureImages.Cell(i), flat::CellColour(TEX, 1, i))) << i;

    // Geography 0 reads above the sheet: the tiles stay blank.
    LoadTerrainTexture(0);
    ASSERT_EQ(TextureImages.Count(), 36);
    for (int i = 0; i < 36; ++i) EXPECT_EQ(TextureImages.Cell(i), kit::Bitmap(64, 64)) << i;

    fs::remove(root_.Path() / "BMP" / "str64" / "MR_TEX.BMP");
    LoadTerrainTexture(6);
    EXPECT_EQ(TextureImages.Count(), 0);
    const auto messages = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("MR_TEX.BMP"), std::string::npos);
}

// A row cut once is taken again while the sheet and the cell template are the same files (same
// path, size and modification time), with the very tiles of the first cut; each change below
// makes the next load read them again.
TEST_F(GeographyLabelsTest, TerrainTextureIsKeptUntilItsFilesChange) {
    constexpr int NEW = 80, ROWS = 3;
    const fs::path sheet = SpritePath("MR_TEX.BMP"), cell = SpritePath("0.BMP");
    const auto keepTime = [](const fs::path& p, const std::function<void()>& write) {
        const fs::file_time_type t = fs::last_write_time(p);
        write();
        fs::last_write_time(p, t);
    };
    const auto later = [](const fs::path& p) {
        fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(2));
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        std::uint8_t geography;
        bool kept;         // the tiles of the first load come back
        int tag;           // geography 2: the sheet's colour tag its tiles show
        kit::Color templ;  // geography 0: the colour of the template its tiles show
    };
    // The sheet rewritten with NEW's colours: behind its old stamp, with a later time, wider, or
    // behind its old stamp with the kept rows forgotten.
    const auto sameStamp = [&] { keepTime(sheet, [&] { WriteTexture(NEW, 0, ROWS); }); };
    const auto laterTime = [&] {
        WriteTexture(NEW, 0, ROWS);
        later(sheet);
    };
    const auto otherSize = [&] { keepTime(sheet, [&] { WriteTexture(NEW, 4, ROWS); }); };
    const auto forgotten = [&] {
        sameStamp();
        ForgetTerrainTextures();
    };
    const auto redTemplate = [&] {
        flat::Save(kit::Bitmap(64, 64, kit::colors::Red), cell);
        later(cell);
    };
    const Case cases[] = {
        {"nothing changed", [] {}, 2, true, TEX, {}},
        {"same size and time", sameStamp, 2, true, TEX, {}},  // other pixels behind the same stamp
        {"a later time", laterTime, 2, false, NEW, {}},
        {"another size", otherSize, 2, false, NEW, {}},
        {"forgotten", forgotten, 2, false, NEW, {}},
        // Geography 0 lies above the sheet: its tiles keep the cell template's pixels.
        {"nothing changed above the sheet", [] {}, 0, true, 0, kit::colors::White},
        {"the template", redTemplate, 0, false, 0, kit::colors::Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTexture(TEX, 0, ROWS);
        flat::Blank(cell, 64, 64);
        ForgetTerrainTextures();
        LoadTerrainTexture(c.geography);
        const kit::ImageList first = TextureImages;
        LoadTerrainTexture(3);  // another geography in between
        c.change();
        LoadTerrainTexture(c.geography);
        ASSERT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
        ASSERT_EQ(TextureImages.Count(), 36);
        EXPECT_TRUE(TextureImages.Masked());
        for (int i = 0; i < 36; ++i) {
            const kit::Bitmap& tile = TextureImages.Cell(i);
            if (c.geography == 0) {
                EXPECT_EQ(tile, kit::Bitmap(64, 64, c.templ)) << i;
            } else {
                EXPECT_TRUE(flat::IsCell(tile, flat::CellColour(c.tag, 1, i))) << i;
            }
            if (c.kept) {
                EXPECT_EQ(tile, first.Cell(i)) << i;
            }
        }
    }

    // A sheet removed after its row was kept is missed at once.
    fs::remove(sheet);
    LoadTerrainTexture(2);
    EXPECT_EQ(TextureImages.Count(), 0);
    const auto messages = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("MR_TEX.BMP"), std::string::npos);
}

TEST_F(GeographyLabelsTest, PortNamesAndLabels) {
    CurrentMission.GeographyNumber = 6;
    EXPECT_EQ(PlaceName(3), "Vieste");
    EXPECT_EQ(PlaceName(10), "Anzio");
    EXPECT_EQ(PlaceName(11), "Weymouth");
    NameCellCount = 6;
    PortList[3] = PortRecord{12, 34, 1, 1, 0, 0, 0};
    PortList[4] = PortRecord{5, 7, 2, 2, 0, 1, 0};
    EXPECT_EQ(PortLabel(3), "Port Vieste");
    PortList[3].PortClass = 1;
    EXPECT_EQ(PortLabel(3), "Major Port Vieste");
    EXPECT_EQ(PortLabel(4), "Major Port 5-7");

    // An empty name and a geography past the list give the coordinate form.
    CurrentMission.GeographyNumber = 8;
    NameCellCount = 20;
    EXPECT_EQ(PlaceName(3), "");
    PortList[3].PortClass = 0;
    EXPECT_EQ(PortLabel(3), "Port 12-34");
    CurrentMission.GeographyNumber = 18;
    EXPECT_EQ(PlaceName(3), "Bergen");
    EXPECT_EQ(PlaceName(11), "");
    CurrentMission.GeographyNumber = 0;
    EXPECT_EQ(PlaceName(1), "");
}

TEST_F(GeographyLabelsTest, AlignmentOffsetsAndColours) {
    // A text 100 wide in two cells of 64, 15 high.
    const struct {
        int code, x, y;
    } cases[] = {{0, 14, 3}, {1, 25, 3}, {2, 25, 24}, {3, 25, 46}, {4, 14, 46},
                 {5, 3, 46}, {6, 3, 24}, {7, 3, 3},   {8, 14, 24}, {9, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(LabelXOffset(100, 2, c.code), c.x) << c.code;
        EXPECT_EQ(LabelYOffset(15, c.code), c.y) << c.code;
    }
    EXPECT_EQ(LabelColour(0), kit::Color(192, 192, 192));
    EXPECT_EQ(LabelColour(1), kit::Color(0, 0, 255));
    EXPECT_EQ(LabelColour(2), kit::Color(255, 0, 0));
    EXPECT_EQ(LabelColour(3), kit::Color(0, 255, 255));
}

}  // namespace

TEST(SpacePlaceNames, EachStationHasTheTwoLinesOfItsGeographyRow) {
    StateScope state;
    SpaceMode = 1;
    struct Case {
        int geography, station;
        const char *first, *second;
    };
    const Case cases[] = {
        {1, 1, "Alpha", "Station"},
        {1, 10, "King", "Station"},
        {4, 5, "Victor", "Station"},
        {5, 4, "Space Dakota", ""},
        {8, 2, "New", "Miami"},
        {8, 4, "Blue", "Texax"},
        {8, 9, "", ""},
        {9, 4, "Ripley", ""},
        {9, 5, "", ""},
        {14, 1, "Lenin-", "grad"},
        {14, 10, "Stalin-", "grad"},
        {15, 10, "Sanio", "Station"},
        {16, 1, "", ""},
        {17, 10, "", ""},  // the two empty rows
        {0, 1, "", ""},
        {18, 1, "", ""},  // no such geography
        {1, 0, "", ""},
        {1, 11, "", ""},  // no such station
    };
    for (const Case& c : cases) {
        CurrentMission.GeographyNumber = static_cast<std::uint8_t>(c.geography);
        std::string first = "stale", second = "stale";
        SpacePlaceName(static_cast<std::uint8_t>(c.station), first, second);
        EXPECT_EQ(first, c.first) << c.geography << "/" << c.station;
        EXPECT_EQ(second, c.second) << c.geography << "/" << c.station;
    }
}

TEST(SpacePlaceNames, StationLabelsNameEveryNamedStationAndDropASecondLineOfStation) {
    StateScope state;
    SpaceMode = 1;
    struct Case {
        int geography, station, nameCells, portClass;
        const char* label;
    };
    const Case cases[] = {
        {1, 3, 3, 2, "Station Charlie"},        // the second line "Station" is not repeated
        {1, 3, 3, 1, "Major Station Charlie"},  // a major station
        {12, 6, 6, 2, "Station Napoli"},        // every named station, not half of them
        {8, 2, 6, 2, "Station New Miami"},      // two lines of one name
        {5, 4, 6, 1, "Major Station Space Dakota"},
        {9, 2, 6, 2, "Station Sirius"},         // a name of one line, no blank after it
        {14, 1, 6, 2, "Station Leningrad"},     // a name broken with a hyphen is one word again
        {9, 6, 6, 2, "Station 12-34"},          // an empty first line: the column and row
        {1, 4, 3, 2, "Station 12-34"},          // past the named stations
        {1, 11, 12, 1, "Major Station 12-34"},  // past the geography's ten stations
        {16, 1, 6, 2, "Station 12-34"},         // an empty row
    };
    for (const Case& c : cases) {
        CurrentMission.GeographyNumber = static_cast<std::uint8_t>(c.geography);
        NameCellCount = static_cast<std::uint8_t>(c.nameCells);
        const auto port = static_cast<std::uint8_t>(c.station);
        PortList[port] = PortRecord{12, 34, 1, 1, 0, static_cast<std::uint8_t>(c.portClass), 0};
        EXPECT_EQ(PortLabel(port), c.label) << c.geography << "/" << c.station;
    }
    // The place name is the two lines as one text.
    CurrentMission.GeographyNumber = 8;
    EXPECT_EQ(PlaceName(3), "New Jersey");
    EXPECT_EQ(PlaceName(1), "Vegas");
    CurrentMission.GeographyNumber = 10;
    EXPECT_EQ(PlaceName(2), "Kiel Station");
    CurrentMission.GeographyNumber = 14;
    EXPECT_EQ(PlaceName(10), "Stalingrad");
}

#include "state/geography_labels.h"

#include "state/place_names.h"
#include "state/space_place_names.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <span>

#include "platform/canvas.h"
#include "platform/data_path.h"
#include "platform/file_error.h"
#include "platform/picture.h"
#include "state/file_stamp.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/rule_messages.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"

namespace {

struct LabelRow {
    const char* text;
    int column, row, size, colour;
};

constexpr LabelRow Geography6[] = {
    {"S  i  c  i  l  y", 21, 35, 13, 0},
    {"S a r d i n i a", 7, 28, 13, 0},
    {"C o r s i c a", 7, 18, 13, 0},
    {"Y u g o s l a v i a", 46, 4, 12, 0},
    {"Vis", 31, 6, 9, 0},
    {"Brac", 34, 4, 9, 0},
    {"I   T   A   L   Y", 22, 14, 16, 0},
    {"N o r t h   I t a l y", 14, 5, 9, 0},
    {"S o u t h   I t a l y", 29, 21, 9, 0},
    {"Strait of Sicily", 19, 40, 9, 3},
    {"M e d i t e r r a n e a n   S e a", 34, 37, 12, 3},
    {"I o n i a n   S e a", 42, 27, 9, 3},
    {"Strait of Bonifacio", 7, 21, 9, 3},
    {"Strait of Otranto", 42, 14, 9, 3},
    {"Strait of Messina", 28, 32, 9, 3},
    {"Mare Isole Eolie", 24, 27, 9, 3},
    {"Arcipelago Toscano", 4, 2, 9, 3},
    {"A d r i a t i c   S e a", 37, 7, 9, 3},
    {"T y r r h e n i a n   S e a", 16, 24, 9, 3},
};

constexpr LabelRow Geography7[] = {
    {"E n g l i s h   C h a n n e l", 15, 16, 11, 3},
    {"The Solent", 6, 5, 9, 3},
    {"Strait of Dover", 28, 13, 9, 3},
    {"Isle of Wight", 8, 8, 10, 0},
    {"S o u t h   E a s t   E n g l a n d", 13, 1, 12, 0},
    {"N o r m a n d i e", 10, 29, 12, 0},
    {"P a s  de  C a l a i s", 27, 26, 12, 0},
    {"D o r s e t", 1, 2, 8, 0},
    {"S u s s e x", 21, 2, 8, 0},
    {"K e n t", 29, 4, 8, 0},
};

constexpr LabelRow Geography11[] = {
    {"Maui Channel", 30, 19, 9, 3},
    {"Island of Hawaii", 32, 24, 9, 0},
    {"Oahu Island", 15, 10, 9, 0},
    {"Lahaina Channel", 25, 14, 9, 3},
    {"P a c i f i c   O c e a n", 11, 28, 13, 3},
    {"N o r t h   P a c i f i c   O c e a n", 18, 3, 11, 3},
    {"Mamala Bay", 16, 15, 9, 3},
    {"Maui", 29, 17, 9, 0},
    {"Nilhau", 3, 9, 9, 0},
    {"Molokal", 24, 13, 9, 0},
    {"Lumahai", 7, 6, 9, 0},
    {"Kahoolawe", 26, 20, 9, 0},
    {"Hulopoe", 22, 17, 9, 0},
    {"Johnson Atoll", 19, 29, 9, 0},
    {"Howland Atoll", 12, 25, 9, 0},
};

constexpr LabelRow Geography16[] = {
    {"A  u  s  t  r  a  l  i  a", 3, 22, 13, 0},
    {"New Zealand", 24, 24, 9, 0},
    {"Tuvalu", 26, 2, 9, 0},
    {"Papua New Guinea", 1, 8, 9, 0},
    {"S  o  l  o  m  o  n    I  s  l  a  n  d  s", 15, 7, 9, 0},
    {"Bismarck Sea", 3, 3, 9, 3},
    {"Arafura Sea", 2, 11, 9, 3},
    {"Solomon Sea", 12, 10, 9, 3},
    {"Tasman Sea", 19, 23, 9, 3},
    {"Coral Sea", 15, 15, 9, 3},
    {"P a c i f i c   O c e a n", 22, 4, 13, 3},
};

constexpr LabelRow Geography17[] = {
    {"J  A  P  A  N", 19, 16, 13, 0},
    {"Hokkaido", 23, 4, 13, 0},
    {"Honshu", 21, 9, 13, 0},
    {"Shikoku", 14, 19, 13, 0},
    {"Kyushu", 10, 23, 10, 0},
    {"Tokara-shoto", 7, 26, 10, 0},
    {"Amami-shoto", 6, 28, 10, 0},
    {"Okinawa-honto", 6, 32, 10, 0},
    {"Miyako-shoto", 4, 35, 10, 0},
    {"R U S S I A", 8, 1, 13, 0},
    {"SOUTH KOREA", 1, 20, 13, 0},
    {"E a s t   C h i n a  S e a", 2, 29, 9, 3},
    {"S e a   o f   O k h o t s k", 17, 1, 9, 3},
    {"Korea Strait", 6, 21, 9, 3},
    {"N o r t h   P a c i f i c   O c e a n", 30, 7, 9, 3},
    {"Tokio Bay", 20, 20, 9, 3},
    {"P a c i f i c   O c e a n", 26, 22, 13, 3},
    {"P h i l i p p i n e   S e a", 18, 30, 9, 3},
    {"S e a   o f   J a p a n", 9, 10, 9, 3},
};

std::span<const LabelRow> LabelTable(int geography) {
    switch (geography) {
        case 6: return Geography6;
        case 7: return Geography7;
        case 11: return Geography11;
        case 16: return Geography16;
        case 17: return Geography17;
        default: return {};
    }
}

constexpr int LabelMargin = 3;

std::string SheetPath(const std::string& name) { return kit::DataPath::Resolve(SpriteFolder + name + ".BMP"); }

kit::Bitmap LoadSheetAt(const std::string& path, int needW, int needH) {
    kit::Bitmap b = kit::LoadBmp(path);
    if (b.Width() < needW || b.Height() < needH)
        throw kit::FileError(path, "the sheet is " + std::to_string(b.Width()) + " x " + std::to_string(b.Height()) +
                                       " pixels, its grid needs " + std::to_string(needW) + " x " +
                                       std::to_string(needH));
    return b;
}

kit::Bitmap LoadTileSheet(const std::string& name, int needW, int needH) {
    return LoadSheetAt(SheetPath(name), needW, needH);
}

// Copies the cell-sized rectangle at (left, top) of src into cell; outside src the cell keeps
// its pixels.
void CopyClipped(kit::Bitmap& cell, const kit::Bitmap& src, int left, int top) {
    const int x0 = std::max(0, -left), x1 = std::min(cell.Width(), src.Width() - left);
    if (x1 <= x0) return;
    for (int y = 0; y < cell.Height(); ++y) {
        const int sy = top + y;
        if (sy < 0 || sy >= src.Height()) continue;
        std::memcpy(cell.Row(y) + x0, src.Row(sy) + left + x0, sizeof(std::uint32_t) * (x1 - x0));
    }
}

// The texture tiles of each geography cut so far, with the stamps of the two files they were cut
// from: the cell template (whose pixels a tile keeps where the sheet does not reach) and the
// sheet. Decoding the whole sheet for one row is most of what a load costs; a later load over
// the same files takes the tiles from here. At most one entry per geography the sheet holds.
struct KeptTexture {
    int tileSize = 0;
    FileStamp cell, sheet;
    kit::ImageList tiles;
};
std::map<std::uint8_t, KeptTexture> KeptTextures;

}  // namespace

int LabelXOffset(int textWidth, int cells, int alignment) {
    const int width = cells * TileSize;
    switch (alignment) {
        case 0:
        case 4:
        case 8: return (width - textWidth) / 2;
        case 1:
        case 2:
        case 3: return width - (textWidth + LabelMargin);
        case 5:
        case 6:
        case 7: return LabelMargin;
        default: return 0;
    }
}

int LabelYOffset(int textHeight, int alignment) {
    switch (alignment) {
        case 0:
        case 1:
        case 7: return LabelMargin;
        case 2:
        case 6:
        case 8: return (TileSize - textHeight) / 2;
        case 3:
        case 4:
        case 5: return TileSize - (textHeight + LabelMargin);
        default: return 0;
    }
}

kit::Color LabelColour(int code) {
    switch (code) {
        case 0: return kit::colors::Silver;
        case 1: return kit::colors::Blue;
        case 2: return kit::colors::Red;
        case 3: return kit::colors::Aqua;
        default: return kit::colors::Black;
    }
}

void DrawGeographyLabels(std::uint8_t geography) {
    GeographyLabels.Fill(GeographyLabel{});
    int i = 1;
    for (const LabelRow& r : LabelTable(geography)) {
        GeographyLabel& l = GeographyLabels[i++];
        l.Text = r.text;
        l.Column = static_cast<std::uint16_t>(r.column);
        l.Row = static_cast<std::uint16_t>(r.row);
        l.FontSize = static_cast<std::uint8_t>(r.size);
        l.ColourCode = static_cast<std::uint8_t>(r.colour);
    }

    const int ts = TileSize;
    GeoLabelImages = kit::ImageList(ts, ts, true);
    if (SpaceMode) return;  // the space maps carry no labels
    if (SpriteFolder.empty()) SetSpriteFolders();
    kit::Bitmap cell, strip;
    try {
        cell = LoadTileSheet("0", ts, ts);
        strip = LoadTileSheet("0-blank", ts, ts);
    } catch (const kit::FileError& e) {
        ShowRuleMessage(e.what());
        return;
    }
    cell.SetSize(ts, ts);
    kit::Canvas& c = strip.GetCanvas();
    // Keyed on white later: hard-edged text leaves no grey halo on the map.
    c.font.antialiased = false;
    c.brush.style = kit::BrushStyle::Clear;

    int counter = 0;
    for (const GeographyLabel& l : GeographyLabels) {
        if (l.Column == 0) continue;
        c.font.size = l.FontSize;
        c.font.style = l.ColourCode == 3 ? kit::fsBold | kit::fsItalic : kit::fsBold;
        const std::string text = l.Text.Str();
        const int w = c.TextWidth(text), h = c.TextHeight(text);
        const int n = (w + 1) / ts + 1;
        // The strip is only a blank canvas: widen it rather than cut a long label short.
        if (strip.Width() < n * ts) strip.SetSize(n * ts, strip.Height());
        for (int y = 0; y < ts; ++y) std::fill_n(strip.Row(y), strip.Width(), kit::colors::White.Pixel());
        const int x = LabelXOffset(w, n, l.AlignmentCode), y = LabelYOffset(h, l.AlignmentCode);
        c.font.color = kit::colors::Black;
        c.TextOut(x + 1, y + 1, text);
        c.font.color = LabelColour(l.ColourCode);
        c.TextOut(x, y, text);
        for (int k = 1; k <= n; ++k) {
            ++counter;
            CopyClipped(cell, strip, (k - 1) * ts, 0);
            GeoLabelImages.Add(cell);
            MapLayers[3][l.Column + k - 1][l.Row] = static_cast<std::uint16_t>(GeoLabelBase + counter - 1);
        }
    }
}

void LoadTerrainTexture(std::uint8_t geography) {
    const int ts = TileSize;
    TextureImages = kit::ImageList(ts, ts, true);
    if (SpaceMode) return;  // the space program's terrain tiles come from its own sheets
    if (SpriteFolder.empty()) SetSpriteFolders();
    const int y0 = (geography - 1) * (ts + 1);
    const int pair = 2 * ts + 1;
    try {
        const std::string cellPath = SheetPath("0"), sheetPath = SheetPath("MR_TEX");
        // Stamped before they are read: a file changed meanwhile is read again next time.
        const std::optional<FileStamp> cellStamp = StampOf(cellPath), sheetStamp = StampOf(sheetPath);
        const auto kept = KeptTextures.find(geography);
        if (kept != KeptTextures.end() && cellStamp && sheetStamp && kept->second.tileSize == ts &&
            kept->second.cell == *cellStamp && kept->second.sheet == *sheetStamp) {
            TextureImages = kept->second.tiles;
            return;
        }
        kit::Bitmap cell = LoadSheetAt(cellPath, ts, ts);
        cell.SetSize(ts, ts);
        const kit::Bitmap sheet = LoadSheetAt(sheetPath, 17 * pair + 2 * ts, geography == 0 ? 0 : y0 + ts);
        for (int i = 0; i < 18; ++i) {
            CopyClipped(cell, sheet, i * pair, y0);
            TextureImages.Add(cell);
            CopyClipped(cell, sheet, i * pair + ts, y0);
            TextureImages.Add(cell);
        }
        if (cellStamp && sheetStamp) KeptTextures[geography] = KeptTexture{ts, *cellStamp, *sheetStamp, TextureImages};
    } catch (const kit::FileError& e) {
        KeptTextures.erase(geography);
        ShowRuleMessage(e.what());
    }
}

void ForgetTerrainTextures() { KeptTextures.clear(); }

void SpacePlaceName(std::uint8_t station, std::string& first, std::string& second) {
    first.clear();
    second.clear();
    const int g = CurrentMission.GeographyNumber;
    if (g < 1 || g > SpaceGeographyCount || station < 1 || station > StationsPerGeography) return;
    const SpaceStationName& n = SpacePlaceNames[g - 1][station - 1];
    first = n.first;
    second = n.second;
}

std::string SpaceStationText(const std::string& first, const std::string& second) {
    if (second.empty()) return first;
    if (!first.empty() && first.back() == '-') return first.substr(0, first.size() - 1) + second;
    return first + " " + second;
}

namespace {

std::string SpacePortLabel(std::uint8_t port) {
    const PortRecord& p = PortList[port];
    const std::string prefix = p.PortClass == 1 ? "Major Station " : "Station ";
    const std::string cell = prefix + std::to_string(p.X) + "-" + std::to_string(p.Y);
    if (port > NameCellCount) return cell;
    std::string first, second;
    SpacePlaceName(port, first, second);
    if (first.empty()) return cell;
    return prefix + (second == "Station" ? first : SpaceStationText(first, second));
}

}  // namespace

std::string PlaceName(std::uint8_t port) {
    if (SpaceMode) {
        std::string first, second;
        SpacePlaceName(port, first, second);
        return SpaceStationText(first, second);
    }
    const int g = CurrentMission.GeographyNumber;
    if (g == 0) return {};
    const int entry = (g - 1) * 10 + port;  // 1-based in the list of 180
    if (entry < 1 || entry > 180) return {};
    return PlaceNames[(entry - 1) / 10][(entry - 1) % 10];
}

std::string PortLabel(std::uint8_t port) {
    if (SpaceMode) return SpacePortLabel(port);
    const PortRecord& p = PortList[port];
    const std::string prefix = p.PortClass == 1 ? "Major Port " : "Port ";
    const std::string cell = prefix + std::to_string(p.X) + "-" + std::to_string(p.Y);
    if (port > NameCellCount / 2) return cell;
    const std::string name = PlaceName(port);
    return name.empty() ? cell : prefix + name;
}

#include "state/sprite_sheets.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data_path.h"
#include "platform/file_error.h"
#include "platform/picture.h"
#include "state/file_stamp.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
#include "state/global_config.h"
#include "state/rule_messages.h"
#include "state/unit_types.h"

namespace {

void StepProgress() {
    ++SpriteLoadStep;
    if (SpriteLoadProgress) SpriteLoadProgress(SpriteLoadStep);
}

// Loads folder + name + ".BMP" and checks that it covers needW x needH pixels.
kit::Bitmap LoadSheet(const std::string& folder, const std::string& name, int needW, int needH) {
    const std::string path = kit::DataPath::Resolve(folder + name + ".BMP");
    kit::Bitmap sheet = kit::LoadBmp(path);
    if (sheet.Width() < needW || sheet.Height() < needH)
        throw kit::FileError(path, "the sheet is " + std::to_string(sheet.Width()) + " x " +
                                       std::to_string(sheet.Height()) + " pixels, its grid needs " +
                                       std::to_string(needW) + " x " + std::to_string(needH));
    return sheet;
}

// The two-cell sheets are cut three and two times in one load; they are read from disk once.
std::map<std::string, kit::Bitmap> KeptSheets;

const kit::Bitmap& KeptSheet(const std::string& folder, const std::string& name, int needW, int needH) {
    auto it = KeptSheets.find(folder + name);
    if (it == KeptSheets.end()) it = KeptSheets.emplace(folder + name, LoadSheet(folder, name, 0, 0)).first;
    const kit::Bitmap& sheet = it->second;
    if (sheet.Width() < needW || sheet.Height() < needH)
        throw kit::FileError(kit::DataPath::Resolve(folder + name + ".BMP"),
                             "the sheet is " + std::to_string(sheet.Width()) + " x " + std::to_string(sheet.Height()) +
                                 " pixels, its grid needs " + std::to_string(needW) + " x " + std::to_string(needH));
    return sheet;
}

// A template file gives the cell size; a larger one is cut down to it.
kit::Bitmap LoadTemplate(const std::string& folder, const std::string& name, int w, int h) {
    kit::Bitmap t = LoadSheet(folder, name, w, h);
    t.SetSize(w, h);
    return t;
}

// Copies the templ-sized rectangle at (left, top) of sheet into templ; outside the sheet the
// template keeps what it had.
void CopyClipped(kit::Bitmap& templ, const kit::Bitmap& sheet, int left, int top) {
    const int x0 = std::max(0, -left), x1 = std::min(templ.Width(), sheet.Width() - left);
    if (x1 <= x0) return;
    for (int y = 0; y < templ.Height(); ++y) {
        const int sy = top + y;
        if (sy < 0 || sy >= sheet.Height()) continue;
        std::memcpy(templ.Row(y) + x0, sheet.Row(sy) + left + x0, sizeof(std::uint32_t) * (x1 - x0));
    }
}

void CutCell(kit::ImageList& list, kit::Bitmap& templ, const kit::Bitmap& sheet, int left, int top) {
    CopyClipped(templ, sheet, left, top);
    list.Add(templ);
}

// Row after row, left to right, at the given pitch.
void CutGrid(kit::ImageList& list, kit::Bitmap& templ, const kit::Bitmap& sheet, int rows, int cols, int pitchX,
             int pitchY, int xOffset = 0) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) CutCell(list, templ, sheet, pitchX * c + xOffset, pitchY * r);
}

// The least size of a grid of n cells of size s at pitch p.
constexpr int GridSize(int n, int s, int p) { return n <= 0 ? 0 : (n - 1) * p + s; }

// Cells of a two-cell sheet row: (column A, sub-row B) by heading, for the main and the
// companion half; and the corner pieces by half and piece.
constexpr int MainHalf[8][2] = {{3, 0}, {7, 1}, {1, 1}, {8, 1}, {2, 1}, {10, 0}, {0, 0}, {5, 0}};
constexpr int CompanionHalf[8][2] = {{2, 0}, {6, 0}, {1, 0}, {9, 0}, {3, 1}, {11, 1}, {0, 1}, {4, 1}};
constexpr int CornerPiece[2][4][2] = {{{9, 1}, {10, 1}, {4, 0}, {7, 0}}, {{5, 1}, {6, 1}, {8, 0}, {11, 0}}};

int TwoCellLeft(int a, int s) { return a * s + a / 2; }
int TwoCellTop(int r, int b, int s) { return (2 * r + b) * s + r; }

// The cells the two-cell rule and the corner pieces read: 12 cells across, the rows of every
// two-cell type down.
const kit::Bitmap& LoadTwoCellSheet(const std::string& folder, const std::string& name, int s) {
    return KeptSheet(folder, name, TwoCellLeft(11, s) + s, GridSize(TwoCellTypeCount, 2 * s, 2 * s + 1));
}

// Picture row p of a two-cell type: its eight halves from the two-cell sheet. Types from 50 up
// are searched for the first whose picture row is p (main half) or p - 1 (companion half); the
// row is filled only when that type is a two-cell type.
bool CutTwoCellRow(kit::ImageList& list, kit::Bitmap& templ, const kit::Bitmap& twoCell, int s, int p) {
    for (int t = 50; t <= UnitTypeCount; ++t) {
        const UnitType& u = UnitTypes[t];
        if (u.TypeCode.Empty()) continue;
        const int(*half)[2] = u.PictureRow == p ? MainHalf : u.PictureRow == p - 1 ? CompanionHalf : nullptr;
        if (!half) continue;
        if (!InSet(TwoCellTypes, t)) return false;
        const int r = u.CompanionRow - 100;
        for (int h = 0; h < 8; ++h)
            CutCell(list, templ, twoCell, TwoCellLeft(half[h][0], s), TwoCellTop(r, half[h][1], s));
        return true;
    }
    return false;
}

enum class Step { None, AfterLoad, AfterRows };

struct ObjectSheet {
    const char* name;
    int rows;
    Step step;
};

struct UnitPass {
    kit::ImageList& list;
    int s;
    const std::string& folder;
    const char* twoCellName;
    bool stepAfterTwoCell;
    ObjectSheet sheets[3];
    ObjectSheet lastSheet;  // cut plainly, after the late two-cell rows
};

kit::Bitmap LoadObjectSheet(const UnitPass& pass, const ObjectSheet& os) {
    const int pitch = pass.s + 1;
    kit::Bitmap sheet = LoadSheet(pass.folder, os.name, GridSize(8, pass.s, pitch), GridSize(os.rows, pass.s, pitch));
    if (os.step == Step::AfterLoad) StepProgress();
    return sheet;
}

void CutPlainRow(const UnitPass& pass, kit::Bitmap& templ, const kit::Bitmap& sheet, int j) {
    for (int h = 0; h < 8; ++h) CutCell(pass.list, templ, sheet, h * (pass.s + 1), j * (pass.s + 1));
}

void CutUnitPictures(const UnitPass& pass) {
    kit::Bitmap templ(pass.s, pass.s);
    const kit::Bitmap& twoCell = LoadTwoCellSheet(pass.folder, pass.twoCellName, pass.s);
    if (pass.stepAfterTwoCell) StepProgress();
    int p = 0;
    for (const ObjectSheet& os : pass.sheets) {
        const kit::Bitmap sheet = LoadObjectSheet(pass, os);
        for (int j = 0; j < os.rows; ++j, ++p)
            if (!CutTwoCellRow(pass.list, templ, twoCell, pass.s, p)) CutPlainRow(pass, templ, sheet, j);
        if (os.step == Step::AfterRows) StepProgress();
    }
    // A late row the rule does not fill adds nothing, and the rows after it move up.
    for (int i = 0; i < 2 * LateTwoCellTypeCount; ++i, ++p) CutTwoCellRow(pass.list, templ, twoCell, pass.s, p);
    const kit::Bitmap last = LoadObjectSheet(pass, pass.lastSheet);
    for (int j = 0; j < pass.lastSheet.rows; ++j) CutPlainRow(pass, templ, last, j);
    if (pass.lastSheet.step == Step::AfterRows) StepProgress();
}

void CutTurnFrames(int ts, kit::Bitmap& diagonal, kit::Bitmap& horizontal, kit::Bitmap& vertical) {
    const int blk = 2 * ts + 1;
    const kit::Bitmap& sheet = KeptSheet(SpriteFolder, "MR_new", GridSize(10, 2 * ts, blk), GridSize(18, 2 * ts, blk));
    for (int r = 0; r < 18; ++r)
        for (int f = 0; f < 4; ++f) CutCell(TurnFrameImages[0], diagonal, sheet, (f + 2) * blk, r * blk);
    for (int r = 0; r < 18; ++r)
        for (int p = 6; p <= 9; ++p)
            for (int k = 0; k < 2; ++k) {
                if (p == 6 || p == 8)
                    CutCell(TurnFrameImages[1], horizontal, sheet, p * blk, r * blk + k * ts);
                else
                    CutCell(TurnFrameImages[2], vertical, sheet, p * blk + k * ts, r * blk);
            }
}

void CutCornerPieces(kit::ImageList& list, const char* name, int ts, kit::Bitmap& templ) {
    const kit::Bitmap& sheet = LoadTwoCellSheet(SpriteFolder, name, ts);
    for (int r = 0; r < TwoCellTypeCount; ++r)
        for (int k = 0; k < 2; ++k)
            for (int q = 0; q < 4; ++q)
                CutCell(list, templ, sheet, TwoCellLeft(CornerPiece[k][q][0], ts),
                        TwoCellTop(r, CornerPiece[k][q][1], ts));
}

void CutLargeUnitPictures() {
    kit::Bitmap templ(120, 33);
    const kit::Bitmap sheet = LoadSheet(BitmapFolder, "VELIKA", GridSize(8, 120, 121), 102 + 34 * 2 + 33);
    for (int b = 0; b <= 1; ++b)
        for (int c = 0; c <= (b == 0 ? 7 : 5); ++c)
            for (int j = 0; j <= 2; ++j) CutCell(LargeUnitImages, templ, sheet, 121 * c, 102 * b + 34 * j);
}

// Six rows of six cells, one map cell each, without separators.
void CutJungleSheet(const std::string& name, kit::Bitmap& templ) {
    const int ts = TileSize;
    const kit::Bitmap sheet = LoadSheet(SpriteFolder, name, 6 * ts, 6 * ts);
    JungleImages.Clear();
    CutGrid(JungleImages, templ, sheet, 6, 6, ts, ts);
}

// The per-mission tile sets cut so far (the sea tiles with their light twins, each land tile
// set's jungle tiles), with the cell size and the stamps of every file they were cut from. A
// mission that needs the same set over the same files takes a copy of these lists instead of
// decoding the sheets again; a set whose cut failed is never kept.
struct KeptTileSet {
    int tileSize = 0;
    std::vector<FileStamp> files;
    kit::ImageList first, second;
};
std::map<std::string, KeptTileSet> KeptTileSets;

// The stamps of the sheets folder + name + ".BMP", taken before they are read (a file changed
// meanwhile is read again next time); none when one of them cannot be looked at.
std::optional<std::vector<FileStamp>> StampsOf(const std::vector<std::string>& names) {
    std::vector<FileStamp> stamps;
    for (const std::string& n : names) {
        std::optional<FileStamp> s = StampOf(kit::DataPath::Resolve(SpriteFolder + n + ".BMP"));
        if (!s) return std::nullopt;
        stamps.push_back(std::move(*s));
    }
    return stamps;
}

// The kept set under key when it was cut at this cell size from files with these stamps.
const KeptTileSet* KeptSet(const std::string& key, const std::optional<std::vector<FileStamp>>& stamps) {
    const auto it = KeptTileSets.find(key);
    if (!stamps || it == KeptTileSets.end() || it->second.tileSize != TileSize || it->second.files != *stamps)
        return nullptr;
    return &it->second;
}

void MakeLists(int ts) {
    SymbolImages = kit::ImageList(ts, ts, true);
    LandTileImages = kit::ImageList(ts, ts, true);
    FlagImages = kit::ImageList(52, 33, false);
    MarkerImages = kit::ImageList(14, 10, false);
    MarkerImages2 = kit::ImageList(14, 10, false);
    EnemyMarkerImages = kit::ImageList(14, 10, false);
    TurnFrameImages[0] = kit::ImageList(2 * ts, 2 * ts, true);
    TurnFrameImages[1] = kit::ImageList(2 * ts, ts, true);
    TurnFrameImages[2] = kit::ImageList(ts, 2 * ts, true);
    PlayerUnitImages = kit::ImageList(ts, ts, true);
    UnitIconImages = kit::ImageList(42, 42, true);
    EnemyUnitImages = kit::ImageList(ts, ts, true);
    NewUnitImages = kit::ImageList(ts, ts, true);
    NewEnemyUnitImages = kit::ImageList(ts, ts, true);
    LargeUnitImages = kit::ImageList(120, 33, false);
    ExplosionImages = kit::ImageList(ts, ts, true);
    JungleImages = kit::ImageList(ts, ts, false);
    SmallFlagImages = kit::ImageList(18, 13, false);
    TinyFlagImages = kit::ImageList(SpriteInsetA, SpriteInsetB, false);
    DamageImages = kit::ImageList(17, 17, false);
    TechIconImages = kit::ImageList(13, 15, false);
    CornerPieceImages = kit::ImageList(ts, ts, true);
}

void LoadNavalSheets() {
    const int ts = TileSize;
    const std::string& S = SpriteFolder;
    const std::string& B = BitmapFolder;

    // Templates.
    TextureBrush = kit::Bitmap(ts, ts);
    kit::Bitmap cell = LoadTemplate(S, "0", ts, ts);
    kit::Bitmap diagonal = LoadTemplate(S, "0kosi", 2 * ts, 2 * ts);
    kit::Bitmap horizontal = LoadTemplate(S, "0kosiMildH", 2 * ts, ts);
    kit::Bitmap vertical = LoadTemplate(S, "0kosiMildV", ts, 2 * ts);
    kit::Bitmap flag(52, 33), marker(14, 10), smallFlag(18, 13), tinyFlag(SpriteInsetA, SpriteInsetB);
    kit::Bitmap damage(17, 17), tech(13, 15);

    // Empty lists.
    MakeLists(ts);

    // Symbols, land, flags, markers.
    CutSheetIntoImageList(SymbolImages, 0, 29, cell, S, "MR_SIM", true);
    CutSheetIntoImageList(LandTileImages, 9, 4, cell, S, "MR_ZEM", true);
    CutSheetIntoImageList(FlagImages, 0, 7, flag, B, "ZASTAVE", false);
    CutSheetIntoImageList(MarkerImages, 16, 2, marker, B, "MR_OZN", true);
    CutSheetIntoImageList(MarkerImages2, 16, 2, marker, B, "MR_OZN2", true);
    CutSheetIntoImageList(EnemyMarkerImages, 16, 2, marker, B, "MR_OZNpc", true);

    // Turning frames of the two-cell ships.
    if (ForEdition(GlobalConfig.BigShipHeadingRule)) CutTurnFrames(ts, diagonal, horizontal, vertical);

    // Unit pictures: the player's, the 42-pixel icons, the computer's.
    CutUnitPictures({PlayerUnitImages,
                     ts,
                     S,
                     "MR_new",
                     true,
                     {{"MR_OBJ", 16, Step::None}, {"MR_OBJ2", 17, Step::AfterLoad}, {"MR_OBJ3", 12, Step::AfterLoad}},
                     {"MR_OBJ4", 3, Step::AfterLoad}});
    CutUnitPictures({UnitIconImages,
                     42,
                     B,
                     "MR_new",
                     false,
                     {{"MR_OBJ", 16, Step::None}, {"MR_OBJ2", 17, Step::None}, {"MR_OBJ3", 12, Step::None}},
                     {"MR_OBJ4", 3, Step::AfterLoad}});
    CutUnitPictures(
        {EnemyUnitImages,
         ts,
         S,
         "MR_newPC",
         true,
         {{"MR_OBJpc", 16, Step::AfterRows}, {"MR_OBJ2pc", 17, Step::None}, {"MR_OBJ3pc", 12, Step::AfterLoad}},
         {"MR_OBJ4pc", 3, Step::None}});

    // Large side views.
    StepProgress();
    CutLargeUnitPictures();

    // Explosions, start-up ground texture, small flags, damage marks, technology icons.
    CutSheetIntoImageList(ExplosionImages, ts == 64 ? 2 : 1, 4, cell, S, "MR_BUM", true);
    CutJungleSheet("jungle", cell);
    CutSheetIntoImageList(SmallFlagImages, 0, 7, smallFlag, B, "MR_MZAS", true);
    CutSheetIntoImageList(TinyFlagImages, 0, 7, tinyFlag, B, "MR_nanoZas", false);
    CutSheetIntoImageList(DamageImages, 0, 3, damage, B, "MR_STETA", false);
    CutSheetIntoImageList(TechIconImages, 0, 4, tech, B, "ssMR_TECH", false);

    // Corner pieces of diagonal two-cell ships.
    CutCornerPieces(NewUnitImages, "MR_new", ts, cell);
    CutCornerPieces(NewEnemyUnitImages, "MR_newPC", ts, cell);
}

}  // namespace

void SetSpriteFolders() {
    BitmapFolder = AppFolder + "\\BMP\\";
    SpriteFolder = BitmapFolder;
    if (TileSize == 54) SpriteFolder += "str54\\";
    if (TileSize == 64) SpriteFolder += "str64\\";
}

void CutSheetIntoImageList(kit::ImageList& list, int lastRow, int lastColumn, kit::Bitmap& templ,
                           const std::string& folder, const std::string& name, bool stepProgress, int xOffset) {
    if (stepProgress) StepProgress();
    const int w = templ.Width(), h = templ.Height();
    const kit::Bitmap sheet =
        LoadSheet(folder, name, xOffset + GridSize(lastColumn + 1, w, w + 1), GridSize(lastRow + 1, h, h + 1));
    CutGrid(list, templ, sheet, lastRow + 1, lastColumn + 1, w + 1, h + 1, xOffset);
}

void LoadSpriteSheets() {
    SpriteLoadStep = 0;
    SetSpriteFolders();
    // The tile sets are made anew, maybe at another cell size or from other files: the texture
    // rows kept from earlier missions go with them.
    ForgetTerrainTextures();
    KeptTileSets.clear();
    if (SpaceMode) {
        LoadSpaceSpriteSheets();
        return;
    }
    KeptSheets.clear();
    try {
        LoadNavalSheets();
    } catch (const kit::FileError& e) {
        ShowRuleMessage(e.what());
    }
    KeptSheets.clear();
}

void LoadSeaTiles() {
    const int ts = TileSize;
    SeaTileImages = kit::ImageList(ts, ts, false);
    SeaTileLightImages = kit::ImageList(ts, ts, false);
    if (SpaceMode) {
        LoadSpaceSeaTiles();
        return;
    }
    if (SpriteFolder.empty()) SetSpriteFolders();
    const bool light = ForEdition(GlobalConfig.LightSeaTiles) != 0;
    std::vector<std::string> names = {"0", "MR_pozMore0", "MR_pozMore1", "MR_pozMore2"};
    if (light) names.insert(names.end(), {"MR_pozMore_light0", "MR_pozMore_light1", "MR_pozMore_light2"});
    const std::string key = light ? "sea and light sea" : "sea";
    auto fill = [ts](kit::ImageList& list, kit::Bitmap& templ, const std::string& base) {
        CutSheetIntoImageList(list, 0, 6, templ, SpriteFolder, base + "0", false);
        const kit::Bitmap three = LoadSheet(SpriteFolder, base + "1", 3 * ts, 3 * ts);
        CutGrid(list, templ, three, 3, 3, ts, ts);
        const kit::Bitmap six = LoadSheet(SpriteFolder, base + "2", 6 * ts, 6 * ts);
        CutGrid(list, templ, six, 6, 6, ts, ts);
    };
    try {
        const std::optional<std::vector<FileStamp>> stamps = StampsOf(names);
        if (const KeptTileSet* kept = KeptSet(key, stamps)) {
            SeaTileImages = kept->first;
            SeaTileLightImages = kept->second;
            return;
        }
        kit::Bitmap templ = LoadTemplate(SpriteFolder, "0", ts, ts);
        fill(SeaTileImages, templ, "MR_pozMore");
        if (light) fill(SeaTileLightImages, templ, "MR_pozMore_light");
        if (stamps) KeptTileSets[key] = KeptTileSet{ts, *stamps, SeaTileImages, SeaTileLightImages};
    } catch (const kit::FileError& e) {
        KeptTileSets.erase(key);
        ShowRuleMessage(e.what());
    }
}

void LoadJungleTiles(const std::string& landTileSet) {
    if (SpaceMode) return;  // the space program's terrain tiles come from its own sheets
    if (SpriteFolder.empty()) SetSpriteFolders();
    const int ts = TileSize;
    if (JungleImages.Width() != ts || JungleImages.Height() != ts) JungleImages = kit::ImageList(ts, ts, false);
    const std::string key = "jungle" + landTileSet;
    try {
        const std::optional<std::vector<FileStamp>> stamps = StampsOf({"0", key});
        if (const KeptTileSet* kept = KeptSet(key, stamps)) {
            JungleImages = kept->first;
            return;
        }
        kit::Bitmap templ = LoadTemplate(SpriteFolder, "0", ts, ts);
        CutJungleSheet(key, templ);
        if (stamps) KeptTileSets[key] = KeptTileSet{ts, *stamps, JungleImages, {}};
    } catch (const kit::FileError& e) {
        KeptTileSets.erase(key);
        ShowRuleMessage(e.what());
    }
}

void CreateViewBitmaps() {
    const int ts = TileSize;
    ViewBuffer = kit::Bitmap(ts * ViewCols, ts * ViewRows);
    CellBitmap = kit::Bitmap(ts, ts);
    CellBitmap.GetCanvas().brush.color = kit::colors::Red;
    if (SpaceMode) return;
    SmallCellBitmap = kit::Bitmap(42, 42);
    SmallCellBitmap.GetCanvas().brush.color = kit::colors::Red;
}

// The space program's sprite sheets: every sheet at 42-pixel cells with one-pixel separators,
// read from AppFolder\BMP\ ("ss" before the names that carry no folder of their own).
#include <string>

#include "platform/bitmap.h"
#include "platform/file_error.h"
#include "state/game_state.h"
#include "state/rule_messages.h"
#include "state/sprite_sheets.h"

namespace {

constexpr int Cell = SmallTileSize;

// Sheets without a folder of their own carry the "ss" prefix; the others are named as they are.
std::string SpaceFolder() { return AppFolder + "\\BMP\\ss"; }
std::string PlainFolder() { return AppFolder + "\\BMP\\"; }

void LoadSheets() {
    const std::string ss = SpaceFolder(), bmp = PlainFolder();
    kit::Bitmap cell(Cell, Cell), flag(SpaceFlagWidth, SpaceFlagHeight), marker(14, SpaceMarkerHeight);
    kit::Bitmap smallFlag(SpaceSmallFlagWidth, SpaceSmallFlagHeight), damage(17, 17), tech(13, 15);

    CutSheetIntoImageList(SpaceBackgroundImages, 0, SpaceBackgroundTiles - 1, cell, ss, "MR_POZ", true);
    CutSheetIntoImageList(SymbolImages, 0, SpaceSymbolCount - 1, cell, bmp, "MR_SIM", true);
    CutSheetIntoImageList(CornerPieceImages, 3, 3, cell, bmp, "MR_COSAK", true);
    CutSheetIntoImageList(FlagImages, 0, SpaceNationCount - 1, flag, bmp, "ZASTAVE", true);
    CutSheetIntoImageList(MarkerImages, SpaceMarkerRows - 1, 2, marker, ss, "MR_OZN", true);
    CutSheetIntoImageList(MarkerImages2, SpaceMarkerRows - 1, 2, marker, ss, "MR_OZN2", true);
    CutSheetIntoImageList(EnemyMarkerImages, SpaceMarkerRows - 1, 2, marker, ss, "MR_OZNpc", true);

    // Picture rows 0..15, 16..32 and 33..54, eight headings each, for either side.
    const struct {
        const char* name;
        int rows;
    } objects[] = {{"MR_OBJ", 16}, {"MR_OBJ2", 17}, {"MR_OBJ3", 22}};
    for (const char* side : {"", "pc"})
        for (const auto& o : objects)
            CutSheetIntoImageList(*side ? EnemyUnitImages : PlayerUnitImages, o.rows - 1, 7, cell, ss,
                                  std::string(o.name) + side, true);

    CutSheetIntoImageList(LandShoreImages, 0, 2, cell, bmp, "MR_SARA", true);
    CutSheetIntoImageList(ExplosionImages, 2, 4, cell, bmp, "MR_BUM", false);
    CutSheetIntoImageList(SmallFlagImages, 0, SpaceSmallFlagCount - 1, smallFlag, bmp, "MR_MZAS", true);
    CutSheetIntoImageList(DamageImages, 0, 3, damage, bmp, "MR_STETA", true);
    CutSheetIntoImageList(TechIconImages, 0, 4, tech, bmp, "ssMR_TECH", false);
}

}  // namespace

void LoadSpaceSpriteSheets() {
    TextureBrush = kit::Bitmap(Cell, Cell);
    for (kit::ImageList* l : {&SymbolImages, &LandTileImages, &PlayerUnitImages, &EnemyUnitImages, &ExplosionImages,
                              &CornerPieceImages, &LandShoreImages})
        *l = kit::ImageList(Cell, Cell, true);
    SpaceBackgroundImages = kit::ImageList(Cell, Cell, false);
    FlagImages = kit::ImageList(SpaceFlagWidth, SpaceFlagHeight, false);
    MarkerImages = kit::ImageList(14, SpaceMarkerHeight, false);
    MarkerImages2 = kit::ImageList(14, SpaceMarkerHeight, false);
    EnemyMarkerImages = kit::ImageList(14, SpaceMarkerHeight, false);
    SmallFlagImages = kit::ImageList(SpaceSmallFlagWidth, SpaceSmallFlagHeight, false);
    DamageImages = kit::ImageList(17, 17, false);
    TechIconImages = kit::ImageList(13, 15, false);
    // Lists of the naval sheets only, left empty.
    for (kit::ImageList* l : {&TurnFrameImages[0], &TurnFrameImages[1], &TurnFrameImages[2], &UnitIconImages,
                              &NewUnitImages, &NewEnemyUnitImages, &LargeUnitImages, &JungleImages, &TinyFlagImages})
        l->Clear();
    try {
        LoadSheets();
    } catch (const kit::FileError& e) {
        ShowRuleMessage(e.what());
    }
}

void LoadSpaceSeaTiles() { SeaTileImages = SpaceBackgroundImages; }

void LoadTerrainTiles(int terrainSet) {
    LandTileImages = kit::ImageList(Cell, Cell, true);
    kit::Bitmap cell(Cell, Cell);
    try {
        CutSheetIntoImageList(LandTileImages, SpaceTerrainRows - 1, SpaceTerrainColumns - 1, cell, SpaceFolder(),
                              "MR_ZEM" + std::to_string(terrainSet), false);
    } catch (const kit::FileError& e) {
        ShowRuleMessage(e.what());
    }
}

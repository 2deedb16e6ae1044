#pragma once
// The sprite sheets of the map and the units: their folders, the image lists cut from them (once
// per run, and the sea and jungle tiles per mission) and the off-screen bitmaps of the map view.
//
// A sheet that is missing, unreadable or smaller than the grid it is cut by is reported through
// ShowRuleMessage with its file name; the routine stops there and the lists after it stay as
// they are. A copy from outside a sheet is clipped: the template keeps its pixels there.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "state/checked_array.h"

// The cell sizes the sheets are drawn for. The unit sprites' insets follow the cell size:
// A x B is the size of the tiny flags, C and D inset the type marker for the straight and the
// diagonal headings.
inline constexpr int LargeTileSize = 64;
inline constexpr int SmallTileSize = 42;
struct SpriteInsetSet {
    std::uint8_t A = 0, B = 0, C = 0, D = 0;
};
inline constexpr SpriteInsetSet LargeTileInsets{12, 9, 4, 6};
inline constexpr SpriteInsetSet SmallTileInsets{11, 8, 0, 0};

// AppFolder + "\BMP\" + the cell-size subfolder ("str54\", "str64\", nothing for 42).
inline std::string SpriteFolder;
// AppFolder + "\BMP\": fixed-size pictures and the 42-pixel unit icons.
inline std::string BitmapFolder;

inline kit::ImageList SymbolImages;
// Pictures of SymbolImages the cell painter draws besides the object symbols (object class minus
// 37) and the marker symbols. The space sheet keeps its two coverage shades elsewhere.
inline constexpr int SymbolRadarShade = 4;      // coverage marks 1 and 3
inline constexpr int SymbolSonarShade = 5;      // coverage marks 2 and 4
inline constexpr int SymbolMinorGridBase = 16;  // plus the ones digit of a grid mark
inline constexpr int SymbolMajorGridBase = 19;  // plus the tens digit of a grid mark
inline constexpr int SymbolRangeMark = 23;
inline constexpr int SpaceSymbolRadarShade = 19;
inline constexpr int SpaceSymbolSonarShade = 20;
inline kit::ImageList LandTileImages;
inline kit::ImageList FlagImages;
inline kit::ImageList MarkerImages;
inline kit::ImageList MarkerImages2;
inline kit::ImageList EnemyMarkerImages;
// [0] diagonal 2 x 2 cells, [1] horizontal 2 x 1, [2] vertical 1 x 2.
inline CheckedArray<kit::ImageList, 0, 2> TurnFrameImages;
inline kit::ImageList PlayerUnitImages;
inline kit::ImageList UnitIconImages;
inline kit::ImageList EnemyUnitImages;
inline kit::ImageList NewUnitImages;
inline kit::ImageList NewEnemyUnitImages;
inline kit::ImageList LargeUnitImages;
inline kit::ImageList ExplosionImages;
inline kit::ImageList JungleImages;
inline kit::ImageList SmallFlagImages;
inline kit::ImageList TinyFlagImages;
inline kit::ImageList DamageImages;
inline kit::ImageList TechIconImages;
inline kit::ImageList SeaTileImages;
inline constexpr int PlainSeaTile = 5;  // the sea tile without waves
inline kit::ImageList SeaTileLightImages;
// Corner pieces of the space sheets; never filled in the naval program.
inline kit::ImageList CornerPieceImages;
// The space program's own lists: the shore pieces laid over its land tiles with coverage (3,
// masked; [0] for the tactical view, [1] and [2] for the strategic view of 24 and other widths),
// and its 16 background tiles, kept for the whole run and copied into SeaTileImages at each
// mission.
inline kit::ImageList LandShoreImages;
inline kit::ImageList SpaceBackgroundImages;

// The space sheets' grids that differ from the naval ones; every space sheet has 42-pixel map
// cells and one-pixel separators.
inline constexpr int SpaceBackgroundTiles = 16;
inline constexpr int SpaceSymbolCount = 21;
inline constexpr int SpaceNationCount = 11;
inline constexpr int SpaceFlagWidth = 50, SpaceFlagHeight = 35;
inline constexpr int SpaceMarkerRows = 22, SpaceMarkerHeight = 8;
inline constexpr int SpaceSmallFlagCount = 12;
inline constexpr int SpaceSmallFlagWidth = 17, SpaceSmallFlagHeight = 12;
inline constexpr int SpaceTerrainRows = 25, SpaceTerrainColumns = 10;

// The view bitmaps.
inline kit::Bitmap ViewBuffer;
inline kit::Bitmap CellBitmap;
inline kit::Bitmap SmallCellBitmap;
inline kit::Bitmap TextureBrush;

// The loading screen's progress bar: LoadSpriteSheets calls the hook once per step, with the
// step's number 1..SpriteLoadSteps. An empty hook is skipped.
inline constexpr int SpriteLoadSteps = 16;
inline std::function<void(int step)> SpriteLoadProgress;
// Steps made by the running (or last) LoadSpriteSheets.
inline int SpriteLoadStep = 0;

void SetSpriteFolders();

// Cuts (lastRow + 1) x (lastColumn + 1) cells of folder + name + ".BMP" into list, each of the
// template's size, at a pitch of one pixel more than the cell, xOffset pixels from the left; the
// cells are copied into templ and templ is added, row by row. Throws kit::FileError naming the
// sheet when it is missing, unreadable or smaller than that grid (nothing is added then).
void CutSheetIntoImageList(kit::ImageList& list, int lastRow, int lastColumn, kit::Bitmap& templ,
                           const std::string& folder, const std::string& name, bool stepProgress, int xOffset = 0);

// Every list that lives for the whole run, and TextureBrush; forgets the kept texture rows.
void LoadSpriteSheets();
// The space program's branch of LoadSpriteSheets: its sheets from AppFolder\BMP\, every list
// made anew at its space size (the naval-only lists left empty), the progress bar stepped 16
// times; the first sheet that cannot be cut is reported and the lists after it stay empty.
void LoadSpaceSpriteSheets();
// The mission's sea tiles and their light twins, made anew. A set cut before at the same cell
// size from the same files (path, size and modification time of each) is copied instead of cut
// again; LoadSpriteSheets forgets every set kept so.
void LoadSeaTiles();
// The space program's branch of LoadSeaTiles, after the two lists are made at the tile size:
// the sea list becomes a copy of SpaceBackgroundImages, the light list stays empty.
void LoadSpaceSeaTiles();
// The space program's land tiles of a mission: LandTileImages made anew (masked) and filled with
// the 250 tiles of ssMR_ZEM<terrainSet>.BMP, 25 rows of 10. A sheet that cannot be cut is
// reported by name and leaves the list short.
void LoadTerrainTiles(int terrainSet);
// The 36 ground-texture cells of a land tile set: jungle<landTileSet>.BMP. A sheet that cannot
// be cut is reported and the tiles already there are kept. A set cut before is copied as
// LoadSeaTiles copies the sea tiles.
void LoadJungleTiles(const std::string& landTileSet);
// ViewBuffer, CellBitmap and SmallCellBitmap, made anew.
void CreateViewBitmaps();

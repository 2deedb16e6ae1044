#pragma once
// What each naval unit class looks like, with the picture rows, marker rows and two-cell sheet
// rows its pictures go to (the same numbers as the unit-type table; a test compares them).
#include "state/ship_geometry.h"

namespace gen {

enum class Art {
    Merchant,
    Auxiliary,
    Submarine,
    Boat,
    Escort,
    Destroyer,
    Cruiser,
    Battleship,
    Carrier,
    Fighter,
    TwinBoom,
    TorpedoPlane,
    TwinNaval,
    Bomber,
    HeavyBomber,
    StratBomber,
    Gun,
    Radar
};

struct UnitArt {
    int type;
    const char* code;
    int pictureRow;
    int mapSpriteRow;
    int companionRow;  // 100..117 for two-cell ships, else 0
    int largeIndex;    // index in the large side pictures
    Art art;
    float length;  // top view, in pixels of a 64-pixel cell (two-cell ships span 128)
    float beam;
    int fore, aft;  // gun turrets (guns: barrels)
    int funnels;
    int variant;  // class detail: 1 antisub gear, 2 extra secondary guns, 3 deck gun
};

inline constexpr UnitArt Units[] = {
    {2, "TL", 29, 23, 0, 23, Art::Merchant, 46, 11, 0, 0, 1, 0},
    {3, "TR", 29, 22, 0, 22, Art::Merchant, 50, 12, 0, 0, 1, 0},
    {6, "TH", 29, 21, 0, 21, Art::Merchant, 54, 13, 0, 0, 1, 0},
    {10, "SL", 28, 14, 0, 5, Art::Submarine, 36, 6, 0, 0, 0, 0},
    {13, "SU", 11, 13, 0, 4, Art::Submarine, 42, 7, 0, 0, 0, 3},
    {16, "SH", 59, 12, 0, 3, Art::Submarine, 50, 8, 0, 0, 0, 3},
    {18, "SF", 37, 17, 0, 34, Art::Submarine, 54, 8, 0, 0, 0, 2},
    {20, "CO", 10, 16, 0, 16, Art::Escort, 40, 9, 1, 1, 1, 1},
    {23, "PB", 30, 32, 0, 17, Art::Boat, 30, 8, 1, 0, 0, 0},
    {26, "TB", 30, 29, 0, 17, Art::Boat, 32, 8, 1, 0, 0, 1},
    {30, "FR", 10, 15, 0, 15, Art::Escort, 42, 9, 1, 1, 1, 1},
    {40, "DL", 58, 11, 0, 11, Art::Destroyer, 46, 9, 1, 1, 1, 0},
    {43, "DE", 57, 10, 0, 10, Art::Destroyer, 50, 10, 2, 1, 2, 0},
    {46, "DH", 4, 9, 0, 9, Art::Destroyer, 54, 11, 2, 2, 2, 0},
    {48, "DF", 34, 36, 0, 30, Art::Destroyer, 54, 10, 2, 1, 2, 1},
    {50, "CL", 16, 8, 108, 8, Art::Cruiser, 100, 15, 2, 2, 2, 0},
    {51, "CE", 47, 27, 111, 28, Art::Cruiser, 94, 15, 2, 1, 1, 0},
    {52, "CA", 49, 28, 110, 28, Art::Cruiser, 98, 15, 2, 1, 1, 1},
    {53, "CR", 14, 7, 107, 7, Art::Cruiser, 106, 16, 2, 2, 2, 0},
    {54, "CS", 21, 42, 109, 8, Art::Cruiser, 108, 17, 2, 2, 2, 1},
    {56, "CH", 5, 6, 106, 6, Art::Cruiser, 112, 18, 2, 2, 2, 2},
    {58, "CF", 45, 37, 105, 35, Art::Cruiser, 112, 17, 3, 2, 2, 0},
    {60, "BC", 12, 5, 103, 20, Art::Battleship, 116, 19, 2, 1, 2, 0},
    {63, "BB", 2, 4, 102, 19, Art::Battleship, 116, 21, 2, 2, 1, 0},
    {66, "BH", 23, 3, 101, 18, Art::Battleship, 122, 23, 2, 2, 1, 2},
    {68, "BF", 38, 38, 100, 37, Art::Battleship, 122, 22, 3, 1, 2, 2},
    {70, "AL", 26, 2, 116, 2, Art::Carrier, 104, 20, 0, 0, 1, 0},
    {71, "AE", 53, 25, 117, 27, Art::Carrier, 94, 18, 0, 0, 1, 0},
    {72, "AA", 31, 26, 114, 27, Art::Carrier, 104, 20, 0, 0, 1, 1},
    {73, "AC", 18, 1, 113, 1, Art::Carrier, 116, 24, 0, 0, 1, 0},
    {74, "AV", 51, 43, 115, 2, Art::Carrier, 112, 22, 0, 0, 1, 2},
    {76, "AH", 0, 0, 112, 0, Art::Carrier, 122, 26, 0, 0, 1, 2},
    {78, "AF", 55, 24, 104, 33, Art::Carrier, 122, 25, 0, 0, 1, 1},
    {80, "FT", 7, 20, 0, 12, Art::Fighter, 26, 32, 0, 0, 0, 0},
    {81, "FL", 35, 40, 0, 36, Art::TwinBoom, 30, 40, 0, 0, 0, 0},
    {82, "NA", 9, 31, 0, 13, Art::TorpedoPlane, 30, 38, 0, 0, 0, 1},
    {83, "NV", 9, 19, 0, 13, Art::TorpedoPlane, 30, 38, 0, 0, 0, 0},
    {84, "NL", 36, 39, 0, 31, Art::TwinNaval, 34, 46, 0, 0, 0, 0},
    {86, "BO", 20, 18, 0, 14, Art::Bomber, 36, 48, 0, 0, 0, 0},
    {87, "BH", 40, 41, 0, 29, Art::HeavyBomber, 40, 54, 0, 0, 0, 0},
    {88, "BS", 8, 30, 0, 32, Art::StratBomber, 44, 60, 0, 0, 0, 0},
    {90, "XL", 33, 35, 0, 23, Art::Auxiliary, 48, 11, 0, 0, 1, 0},
    {93, "XS", 33, 34, 0, 22, Art::Auxiliary, 52, 12, 0, 0, 1, 0},
    {96, "XH", 33, 33, 0, 21, Art::Auxiliary, 56, 13, 0, 0, 1, 0},
    {100, "LA", 41, 50, 0, 26, Art::Gun, 0, 0, 1, 0, 0, 0},
    {103, "AR", 42, 49, 0, 25, Art::Gun, 0, 0, 2, 0, 0, 0},
    {106, "HA", 43, 48, 0, 24, Art::Gun, 0, 0, 3, 0, 0, 0},
    {107, "RS", 44, 45, 0, 39, Art::Radar, 0, 0, 0, 0, 0, 0},
    {108, "RA", 44, 46, 0, 40, Art::Radar, 0, 0, 0, 0, 0, 1},
    {109, "RL", 44, 47, 0, 41, Art::Radar, 0, 0, 0, 0, 0, 2},
};

inline constexpr int PictureRows = 60;
inline constexpr int TwoCellRows = 18;
inline constexpr int MarkerRows = 51;
inline constexpr int LargePictures = 42;

inline bool IsTwoCell(const UnitArt& u) { return u.companionRow >= 100; }
inline bool IsAircraft(const UnitArt& u) { return ::IsAircraftType(u.type); }

}  // namespace gen

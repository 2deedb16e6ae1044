// The space classes as the space sprite sheets draw them, and the terrain sets they draw; a
// test checks the rows against the space unit-type table.
#pragma once

#include <initializer_list>

namespace gen {

// One space class: its picture row and its marker row.
struct SpaceArt {
    int type;
    const char* code;
    int pictureRow, mapSpriteRow;
};

// The classes of the space unit-type table, in its order.
inline constexpr SpaceArt SpaceUnits[] = {
    {2, "TL", 33, 0},    {3, "Tr", 45, 1},    {6, "TP", 45, 2},    {8, "TT", 46, 3},    {10, "SL", 14, 5},
    {13, "St", 11, 6},   {14, "SP", 11, 4},   {16, "SS", 15, 7},   {20, "Ex", 39, 8},   {22, "EA", 39, 9},
    {23, "EP", 38, 10},  {25, "GL", 37, 11},  {27, "Gb", 36, 12},  {28, "GP", 34, 13},  {30, "FL", 19, 14},
    {32, "Fr", 10, 15},  {33, "FP", 18, 16},  {35, "ws", 13, 54},  {36, "wA", 13, 55},  {37, "wP", 13, 56},
    {38, "wG", 13, 57},  {40, "DL", 12, 17},  {42, "DR", 4, 18},   {43, "De", 4, 19},   {44, "DP", 1, 21},
    {46, "DS", 1, 20},   {50, "CL", 2, 22},   {52, "CA", 2, 24},   {53, "Cr", 5, 23},   {54, "CP", 5, 26},
    {56, "CS", 50, 25},  {58, "CG", 52, 27},  {63, "Bb", 20, 28},  {64, "BP", 8, 29},   {66, "BS", 16, 30},
    {68, "BG", 16, 31},  {70, "ML", 48, 32},  {72, "MA", 26, 34},  {73, "MM", 22, 33},  {74, "MP", 22, 35},
    {76, "MS", 28, 36},  {78, "MG", 28, 37},  {80, "Ft", 7, 38},   {81, "FP", 35, 39},  {82, "IA", 24, 40},
    {83, "In", 30, 41},  {84, "IP", 30, 42},  {86, "BO", 31, 43},  {87, "BP", 32, 44},  {88, "BS", 54, 45},
    {90, "AL", 40, 51},  {93, "Ax", 40, 52},  {96, "AP", 47, 53},  {100, "AL", 44, 46}, {103, "Ar", 44, 47},
    {104, "AP", 42, 48}, {105, "AS", 41, 49}, {106, "AG", 43, 50}, {107, "RS", 25, 60}, {108, "RA", 25, 61},
    {109, "RL", 25, 62},
};
inline constexpr int SpaceUnitCount = int(sizeof(SpaceUnits) / sizeof(SpaceUnits[0]));

// The terrain sets the space maps name (the third number of a map's first line).
inline constexpr std::initializer_list<int> SpaceTerrainSets = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

}  // namespace gen

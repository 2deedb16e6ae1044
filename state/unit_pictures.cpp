#include "state/unit_pictures.h"

namespace {

struct PictureOfType {
    std::uint8_t type, picture;
};

// Types that share a hull share a picture; the pictures are numbered as the large-picture sheet
// holds them, column by column.
constexpr PictureOfType Pictures[] = {
    {2, 23},  {90, 23}, {3, 22},  {93, 22}, {6, 21},   {96, 21},  {10, 5},   {13, 4},   {16, 3},   {18, 34},
    {20, 16}, {23, 17}, {26, 17}, {30, 15}, {40, 11},  {43, 10},  {46, 9},   {48, 30},  {50, 8},   {54, 8},
    {51, 28}, {52, 28}, {53, 7},  {56, 6},  {58, 35},  {60, 20},  {63, 19},  {66, 18},  {68, 37},  {70, 2},
    {74, 2},  {71, 27}, {72, 27}, {73, 1},  {76, 0},   {78, 33},  {80, 12},  {81, 36},  {82, 13},  {83, 13},
    {84, 31}, {86, 14}, {87, 29}, {88, 32}, {100, 26}, {103, 25}, {106, 24}, {107, 39}, {108, 40}, {109, 41},
};

}  // namespace

std::uint8_t UnitTypePictureIndex(int type) {
    for (const PictureOfType& p : Pictures)
        if (p.type == type) return p.picture;
    return 0;
}

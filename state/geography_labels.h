#pragma once
// What a mission's geography number gives the map: the sea and land names written as picture
// cells into map layer 3, the ground texture tiles, and the place names of the ports.
#include <cstdint>
#include <string>

#include "platform/color.h"
#include "platform/image_list.h"
#include "state/checked_array.h"
#include "state/short_string.h"

struct GeographyLabel {
    ShortString<40> Text;      // the spaces between letters are part of the text
    std::uint16_t Column = 0;  // 0: an empty entry
    std::uint16_t Row = 0;
    std::uint8_t FontSize = 9;
    std::uint8_t ColourCode = 0;
    std::uint8_t AlignmentCode = 8;
};

inline constexpr int GeographyLabelCount = 20;
inline CheckedArray<GeographyLabel, 1, GeographyLabelCount> GeographyLabels;

// Label cells; layer-3 values from 900 up are their index + 900. Masked: white is transparent.
inline kit::ImageList GeoLabelImages;
inline constexpr int GeoLabelBase = 900;
// The 36 ground-texture tiles of the geography. Masked.
inline kit::ImageList TextureImages;

// Pixel offsets of a label in its strip of cells (width cells x TileSize, height TileSize).
int LabelXOffset(int textWidth, int cells, int alignment);
int LabelYOffset(int textHeight, int alignment);
// 0 silver, 1 blue, 2 red, 3 aqua; other codes black.
kit::Color LabelColour(int code);

// Fills GeographyLabels with the geography's table, makes GeoLabelImages anew and writes the
// label cells into layer 3 of MapLayers.
void DrawGeographyLabels(std::uint8_t geography);
// Makes TextureImages anew from the geography's row of MR_TEX.BMP; geography 0 gives blank tiles.
// The tiles of each geography are kept after their first cut and taken again while the sheet
// and the cell template keep their path, size and modification time and TileSize is the same.
void LoadTerrainTexture(std::uint8_t geography);
// Drops every kept texture row; the next LoadTerrainTexture reads the sheet again.
void ForgetTerrainTextures();

// The place name of a port for CurrentMission's geography number; empty when there is none. In
// the space program the station's two lines as one name (SpaceStationText).
std::string PlaceName(std::uint8_t port);
// "Port " or "Major Port " and the port's name, or its column-row when it has none. In the space
// program "Station " or "Major Station " and the station's name, without its second line when
// that line is "Station"; every station up to NameCellCount may have a name.
std::string PortLabel(std::uint8_t port);

// The space program's two lines of a station's name, for CurrentMission's space geography number
// (1..17) and the station (1..10); both empty for a station or a geography without a name.
void SpacePlaceName(std::uint8_t station, std::string& first, std::string& second);
// The two lines as one text: the first alone when the second is empty, a first line broken with a
// hyphen ("Lenin-", "grad") joined without a blank, else both with a blank between.
std::string SpaceStationText(const std::string& first, const std::string& second);

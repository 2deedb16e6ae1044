#include "state/map_object_file.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data_path.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/number_lines.h"
#include "state/objectives.h"
#include "state/range_masks.h"
#include "state/rule_messages.h"
#include "state/ship_geometry.h"
#include "state/space_map_blocks.h"

namespace {

// Room for an object line and an object-layer line on every cell of the largest map, at 48
// characters a line, and the zone headers.
constexpr std::uint64_t MapObjectFileLimit = std::uint64_t(1) << 20;

struct LinePoints {
    int count = 0;
    int x1 = 0, y1 = 0;
};
LinePoints Collector;

// The line being read (1-based; 0 before the first), so a fault names where it lies.
std::size_t CurrentLine = 0;

// A fault inside the file: reading ends there and the caller is told.
struct MapFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void RequireCell(int x, int y) {
    if (x < 1 || x > MapSide || y < 1 || y > MapSide)
        throw MapFault("cell " + std::to_string(x) + "," + std::to_string(y) + " outside 1..100");
}

std::uint8_t Byte(std::uint32_t v, const char* what) {
    if (v > 255) throw MapFault(std::string(what) + " " + std::to_string(v) + " does not fit a byte");
    return static_cast<std::uint8_t>(v);
}

bool PortObjectives() {
    for (int s = 1; s <= 2; ++s) {
        const std::uint8_t k = ObjectiveBlocks[s].ObjectiveKind;
        if (k == 1 || k == 2) return true;
    }
    return false;
}

void AddPort(int code, int x, int y) {
    PortRecord& count = PortList[0];
    if (count.X >= MaxPorts) throw MapFault("more than 25 ports");
    count.X = static_cast<std::uint8_t>(count.X + 1);
    PortRecord& p = PortList[count.X];
    p = PortRecord{};
    p.X = static_cast<std::uint8_t>(x);
    p.Y = static_cast<std::uint8_t>(y);
    if (code <= 2) {
        p.Owner = p.StartOwner = static_cast<std::uint8_t>(code);
        p.PortClass = 1;
        p.PlayerHeld = code == 1 ? 1 : 0;
    } else {
        p.Owner = p.StartOwner = static_cast<std::uint8_t>(code - 2);
        p.PortClass = 2;
    }
}

// Codes 1..7: ports and port-family cells.
void PortObject(int code, int x, int y) {
    if ((code == 1 || code == 2) && !PortObjectives()) code += 2;
    MapCells[x][y] = static_cast<std::uint16_t>((code + 36) * 100);
    if (code <= 4) AddPort(code, x, y);
}

// Codes that write the map or start a line mark; every other code is read and ignored.
bool MapNeedsCode(int code) {
    return (code >= 1 && code <= 60) || (code >= 101 && code <= 120) || (code >= 901 && code <= 999);
}

void NavalObject(int code, int x, int y) {
    RequireCell(x, y);
    if (code >= 1 && code <= 7) {
        PortObject(code, x, y);
    } else if (code >= 8 && code <= 12) {
        MapCells[x][y] = static_cast<std::uint16_t>((code + 2) * 3700);
    } else if (code >= 13 && code <= 57) {
        MapCells[x][y] = static_cast<std::uint16_t>((code + 542) * 100);
    } else if (code == 58 || code == 59) {
        // Their classes would lie beyond the terrain range.
        throw MapFault("object code " + std::to_string(code) + " has no terrain");
    } else if (code == 60) {
        AddLinePoint(x, y);
    } else if (code >= 101 && code <= 120) {
        MapCells[x][y] = static_cast<std::uint16_t>((code - 100) * 100);
        NameCellCount = static_cast<std::uint8_t>(NameCellCount + 1);
    } else if (code >= 901 && code <= 999) {
        MapLayers[3][x][y] = static_cast<std::uint16_t>(code);
    }
}

void SpaceObject(int code, int x, int y) {
    if ((code >= 1 && code <= 7) || (code >= 101 && code <= 120) || (code >= 13 && code <= 57)) {
        RequireCell(x, y);
        if (code <= 7)
            PortObject(code, x, y);
        else if (code >= 101) {
            MapCells[x][y] = static_cast<std::uint16_t>((code - 100) * 100);
            NameCellCount = static_cast<std::uint8_t>(NameCellCount + 1);
        } else
            MapCells[x][y] = static_cast<std::uint16_t>((code + 542) * 100);
    } else if (code >= 8 && code <= 12) {
        RequireCell(x, y);
        MapCells[x][y] = static_cast<std::uint16_t>(37000 + (code - 8) * 100);
    } else if ((code >= 58 && code <= 100) || (code >= 121 && code <= 255)) {
        const int base = code <= 100 ? 238 : 254;
        const int s = SpaceBlockSize(code);
        const int i0 = s == 5 ? -1 : 0, i1 = s == 5 ? 3 : s - 1, j1 = s == 5 ? 4 : s - 1;
        for (int i = i0; i <= i1; ++i)
            for (int j = 0; j <= j1; ++j) {
                if (s == 5 && (i == i0 || i == i1) && (j == 0 || j == j1)) continue;  // no corners
                const int cx = x + i, cy = y + j;
                if (!IsOnMap(cx, cy)) continue;
                MapCells[cx][cy] = static_cast<std::uint16_t>((code + base + i + 10 * j) * 100);
            }
    }
}

void LinkZonesToPorts() {
    const int count = PortList[0].X;
    for (int z = 5; z <= SeaZoneCount + 4 && z <= MaxZones; ++z)
        if (Zones[z].Extent == 6 && Zones[z].ZonePort >= 1 && Zones[z].ZonePort <= count)
            PortList[Zones[z].ZonePort].PortZone = static_cast<std::uint8_t>(z);
}

void SetMapSize(std::uint32_t cols, std::uint32_t rows) {
    if (cols < 1 || cols > MapSide || rows < 1 || rows > MapSide)
        throw MapFault("map size " + std::to_string(cols) + " x " + std::to_string(rows) + " outside 1..100");
    MapFileCols = static_cast<std::uint8_t>(cols);
    MapFileRows = static_cast<std::uint8_t>(rows);
    MapCols = static_cast<std::int32_t>(cols);
    MapRows = static_cast<std::int32_t>(rows);
}

std::string FirstToken(const std::string& line) { return line.substr(0, line.find(' ')); }

bool ParseNumber(const std::string& t, std::uint32_t& out) {
    if (t.empty() || t.size() > 5) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    out = static_cast<std::uint32_t>(std::strtoul(t.c_str(), nullptr, 10));
    return out <= 65535;
}

void ReadNaval(const std::vector<std::string>& lines, const std::string& path) {
    int zeroLines = 0;
    bool skippedReported = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CurrentLine = i + 1;
        const std::string first = FirstToken(lines[i]);
        if (first.empty()) return;  // an empty line ends the file
        std::uint32_t lead = 0;
        if (!ParseNumber(first, lead)) throw MapFault("'" + first + "' is not a number");
        if (lead == 0) {
            ++zeroLines;
            continue;
        }
        const std::uint8_t count = i == 0 ? 2 : (zeroLines == 4 ? 11 : 4);
        std::array<std::uint16_t, 21> n{};
        DajBrojeveIzLinije_OdeljeneSpejsovima(lines[i], count, n);
        if (i == 0) {
            SetMapSize(n[0], n[1]);
        } else if (count == 11) {
            std::array<std::uint16_t, 11> header{};
            for (int k = 0; k < 11; ++k) header[static_cast<std::size_t>(k)] = n[static_cast<std::size_t>(k)];
            StoreZoneHeader(header);
        } else if (n[0] == 1) {
            const bool inGrid = n[2] >= 1 && n[2] <= MapSide && n[3] >= 1 && n[3] <= MapSide;
            if (!inGrid && !MapNeedsCode(n[1])) {
                // A code the map ignores costs nothing but a note to the map's author.
                if (!skippedReported)
                    ShowRuleMessage(kit::FileSystemText(path) + " line " + std::to_string(CurrentLine) +
                                    ": object code " + std::to_string(n[1]) + " at " + std::to_string(n[2]) + "," +
                                    std::to_string(n[3]) + " lies outside 1..100; such lines are skipped");
                skippedReported = true;
                continue;
            }
            NavalObject(n[1], n[2], n[3]);
        }
    }
}

void ReadSpace(const std::vector<std::string>& lines) {
    auto numbers = [&](std::size_t i, std::uint8_t count) {
        std::array<std::uint16_t, 21> n{};
        CurrentLine = i + 1;
        if (i >= lines.size()) throw MapFault("the file ends early");
        DajBrojeveIzLinije_OdeljeneSpejsovima(lines[i], count, n);
        return n;
    };
    std::size_t i = 0;
    const auto head = numbers(i++, 3);
    SetMapSize(head[0], head[1]);
    TerrainSet = Byte(head[2], "terrain set");
    // A section ends at the first line whose first integer is 0.
    auto ends = [&](std::size_t k) {
        CurrentLine = k + 1;
        if (k >= lines.size()) throw MapFault("the file ends early");
        std::uint32_t lead = 0;
        const std::size_t start = lines[k].find_first_not_of(' ');
        const std::string t = start == std::string::npos ? std::string() : FirstToken(lines[k].substr(start));
        if (!ParseNumber(t, lead)) throw MapFault("'" + t + "' is not a number");
        return lead == 0;
    };
    for (; !ends(i); ++i) {
        const auto n = numbers(i, 4);
        if (n[0] == 1) SpaceObject(n[1], n[2], n[3]);
    }
    ClearZoneHeaders();
    i += 4;  // the end line and three skipped lines
    for (; !ends(i); ++i) {
        const auto n = numbers(i, 11);
        std::array<std::uint16_t, 11> header{};
        for (int k = 0; k < 11; ++k) header[static_cast<std::size_t>(k)] = n[static_cast<std::size_t>(k)];
        StoreZoneHeader(header);
    }
}

}  // namespace

std::string MapObjectFileName(std::uint16_t mapNumber) {
    return std::string("/BAZE/ZEM/") + (SpaceMode ? "A" : "F") + std::to_string(mapNumber) + "_OST.TXT";
}

void ClearZoneHeaders() {
    for (int z = 1; z <= MaxZones; ++z) {
        Zone& zone = Zones[z];
        zone.Extent = 0;
        zone.OriginX = 0;
        zone.OriginY = 0;
        zone.ZoneLinks.Fill(0);
        zone.MajorPower = 1;
    }
}

void StoreZoneHeader(const std::array<std::uint16_t, 11>& n) {
    const int z = n[0];
    if (z < 1 || z > MaxZones) throw RangeError("zone " + std::to_string(z) + " outside 1..26");
    Zone& zone = Zones[z];
    if (z <= 4 || SpaceMode) {
        if (z <= 4 && (n[9] < 1 || n[9] > 4))
            throw RangeError("home zone " + std::to_string(z) + " with major power " + std::to_string(n[9]));
        zone.MajorPower = Byte(n[9], "major power");
    }
    zone.Extent = Byte(n[1], "extent");
    zone.OriginX = Byte(n[2], "zone column");
    zone.OriginY = Byte(n[3], "zone row");
    for (int k = 1; k <= 5; ++k) zone.ZoneLinks[k] = Byte(n[static_cast<std::size_t>(3 + k)], "zone link");
    zone.ZonePort = Byte(n[10], "zone port");
    SeaZoneCount = static_cast<std::uint8_t>(std::abs(z - 4));
}

void ResetLinePoints() { Collector = LinePoints{}; }

void AddLinePoint(int x, int y) {
    if (Collector.count == 0) {
        Collector = LinePoints{1, x, y};
        return;
    }
    const int x1 = Collector.x1, y1 = Collector.y1;
    Collector = LinePoints{};
    if (x1 == x && y1 != y) {
        for (int r = y1; r <= y; ++r) {
            RequireCell(x, r);
            MapCells[x][r] = LineMarkCode;
        }
    } else {
        for (int c = x1; c <= x; ++c) {
            RequireCell(c, y1);
            MapCells[c][y1] = LineMarkCode;
        }
    }
}

void ClearWholeMapLayers() {
    const std::int32_t cols = MapCols, rows = MapRows;
    MapCols = MapSide;
    MapRows = MapSide;
    ClearMapLayers();
    if (!SpaceMode)
        for (int x = 1; x <= MapSide; ++x)
            for (int y = 1; y <= MapSide; ++y) MapLayers[4][x][y] = 0;
    MapCols = cols;
    MapRows = rows;
}

bool IN80_INIC_OSTRVA_ZONA_LUKA(std::uint16_t mapNumber) {
    if (mapNumber == 0) return true;
    for (int k = 0; k <= MaxPorts; ++k) PortList[k] = PortRecord{};
    NameCellCount = 0;
    if (!SpaceMode) ClearZoneHeaders();
    ResetLinePoints();
    const std::string gamePath = MapObjectFileName(mapNumber);
    std::string path = gamePath;
    bool ok = true;
    CurrentLine = 0;
    try {
        path = kit::DataPath::Resolve(gamePath);
        const std::vector<std::string> lines = kit::ReadTextLines(path, MapObjectFileLimit);
        if (!SpaceMode && (lines.empty() || FirstToken(lines[0]).empty()))
            throw kit::FileError(path, "the file is empty: it gives no map size");
        if (SpaceMode)
            ReadSpace(lines);
        else
            ReadNaval(lines, path);
        LinkZonesToPorts();
    } catch (const kit::FileError& e) {
        ShowRuleMessage(SpaceMode ? "FATAL ERROR LOADING FILE" : std::string("Map object file: ") + e.what());
        ok = false;
    } catch (const std::exception& e) {
        ShowRuleMessage(SpaceMode
                            ? "FATAL ERROR LOADING FILE"
                            : kit::FileSystemText(path) + " line " + std::to_string(CurrentLine) + ": " + e.what());
        ok = false;
    }
    ResetLinePoints();
    // The grid marks follow the size this file set, not the one of the map before.
    if (!SpaceMode) {
        for (int x = 1; x <= MapSide; ++x)
            for (int y = 1; y <= MapSide; ++y) MapLayers[4][x][y] = 0;
        WriteGridMarks(9, 3);
    }
    return ok;
}

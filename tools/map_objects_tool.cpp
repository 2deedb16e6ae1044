// Turns the readable map sources into map object files, one for each map number a source names.
//   map_objects_tool <coast scheme> <output folder> <source.map>...   naval: F<number>_OST.TXT
//   map_objects_tool --space <output folder> <source.map>...          space: A<number>_OST.TXT
// Naval sources (content/maps) draw land as '#', and every land cell gets its coast piece from
// the scheme the sprite generator draws to. Space sources (content/space/maps) draw stations,
// meteors, nebulae and station platforms in the grid and name their planets as block objects;
// the header of every space source says which terrain tile each character becomes.
// A source that breaks a rule the game relies on (sizes, ports, zones, home waters) is refused
// with its file and line, and nothing of it is written.
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "state/space_map_blocks.h"
#include "tools/coast_scheme.h"
#include "tools/content_text.h"

namespace {

using content::Number;
using content::SourceError;

struct ZoneLine {
    int line = 0;
    std::array<int, 10> numbers{};  // zone, extent, column, row, five links, power
    char port = 0;                  // port letter, 0 for none
};

// Space cells: the object code each grid character is written as. The codes give terrain tiles
// of the mission's tile sheet (the painter draws tile class - 325 for codes 121..255 and class
// - 550 for codes 13..57): meteors 10..21, dark nebula 30..41 (where no installation stands),
// the dock of a station 57 and a station platform 59 (where installations may be placed).
constexpr int SpaceMeteorFirst = 18, SpaceMeteorCount = 12;
constexpr int SpaceNebulaFirst = 38, SpaceNebulaCount = 12;
constexpr int SpaceDockCode = 128;
constexpr int SpacePlatformCode = 130;
constexpr int SpaceMaxStations = 10;  // stations beyond the ten named per geography get no name

// The cells of a block object at (x, y): a square of its side, the five-cell one reaching one
// column left of its anchor and without its corners.
std::vector<std::pair<int, int>> BlockCells(int code, int x, int y) {
    const int s = SpaceBlockSize(code);
    const int i0 = s == 5 ? -1 : 0, i1 = s == 5 ? 3 : s - 1, j1 = s == 5 ? 4 : s - 1;
    std::vector<std::pair<int, int>> cells;
    for (int i = i0; i <= i1; ++i)
        for (int j = 0; j <= j1; ++j)
            if (!(s == 5 && (i == i0 || i == i1) && (j == 0 || j == j1))) cells.push_back({x + i, y + j});
    return cells;
}

struct Planet {
    int line = 0, code = 0, x = 0, y = 0;
};

struct MapSource {
    std::string file;
    bool space = false;
    int cols = 0, rows = 0;
    int terrain = 0;              // space: the terrain tile sheet
    std::vector<Planet> planets;  // space: block objects
    std::set<std::pair<int, int>> planetCells;
    std::vector<std::string> grid;  // rows of characters
    std::vector<ZoneLine> zones;
    std::vector<std::pair<int, std::map<char, int>>> maps;  // number, port letter -> code
    std::vector<int> mapLines;
    std::map<char, std::pair<int, int>> ports;                // letter -> (column, row)
    std::map<char, std::vector<std::pair<int, int>>> labels;  // port letter -> its two label cells

    char At(int x, int y) const { return grid[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)]; }
    bool Inside(int x, int y) const { return x >= 1 && x <= cols && y >= 1 && y <= rows; }
    bool Land(int x, int y) const {
        if (!Inside(x, y)) return false;
        if (!space) return At(x, y) == '#';
        const char c = At(x, y);
        return c == '*' || c == '~' || c == '+' || c == '=' || planetCells.count({x, y}) > 0;
    }
    // Land where an installation or an aircraft may stand (not the dark nebula).
    bool StandingLand(int x, int y) const { return Land(x, y) && At(x, y) != '~'; }
};

MapSource Parse(const std::string& file, bool space) {
    MapSource m;
    m.file = file;
    m.space = space;
    const std::vector<std::string> lines = content::ReadLines(file);
    bool inGrid = false;
    int gridStart = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int ln = static_cast<int>(i) + 1;
        const std::string& raw = lines[i];
        if (inGrid) {
            if (raw == "end") {
                inGrid = false;
                if (static_cast<int>(m.grid.size()) != m.rows)
                    throw SourceError(
                        file, ln,
                        "the grid has " + std::to_string(m.grid.size()) + " rows, not " + std::to_string(m.rows));
                continue;
            }
            if (static_cast<int>(raw.size()) != m.cols)
                throw SourceError(
                    file, ln, "grid row of " + std::to_string(raw.size()) + " cells, not " + std::to_string(m.cols));
            for (std::size_t x = 0; x < raw.size(); ++x) {
                const char c = raw[x];
                const bool port = c >= 'A' && c <= 'Y';
                const bool label = c >= 'a' && c <= 'y';
                const bool terrain = space ? (c == '*' || c == '~' || c == '+' || c == '=') : c == '#';
                if (c != '.' && !terrain && !port && !label)
                    throw SourceError(file, ln, std::string("unknown cell '") + c + "'");
                if (label)
                    m.labels[static_cast<char>(c - 'a' + 'A')].push_back(
                        {static_cast<int>(x) + 1, static_cast<int>(m.grid.size()) + 1});
                if (port) {
                    if (m.ports.count(c)) throw SourceError(file, ln, std::string("port ") + c + " drawn twice");
                    m.ports[c] = {static_cast<int>(x) + 1, static_cast<int>(m.grid.size()) + 1};
                }
            }
            m.grid.push_back(raw);
            continue;
        }
        const std::string line = content::Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> w = content::Words(line);
        if (w[0] == "size" && w.size() == 3) {
            m.cols = Number(w[1], 1, 100, file, ln);
            m.rows = Number(w[2], 1, 100, file, ln);
        } else if (space && w[0] == "terrain" && w.size() == 2) {
            m.terrain = Number(w[1], 1, 255, file, ln);
        } else if (space && w[0] == "planet" && w.size() == 4) {
            Planet p{ln, Number(w[1], 58, 255, file, ln), Number(w[2], 1, 100, file, ln),
                     Number(w[3], 1, 100, file, ln)};
            if (p.code > 100 && p.code < 121) throw SourceError(file, ln, "codes 101..120 are name cells");
            m.planets.push_back(p);
        } else if (w[0] == "grid" && w.size() == 1) {
            if (m.cols == 0) throw SourceError(file, ln, "grid before size");
            inGrid = true;
            gridStart = ln;
        } else if (w[0] == "zone" && w.size() == 12) {
            ZoneLine z;
            z.line = ln;
            for (int k = 0; k < 10; ++k)
                z.numbers[static_cast<std::size_t>(k)] = Number(w[static_cast<std::size_t>(k) + 1], 0, 255, file, ln);
            if (w[11] != "-") {
                if (w[11].size() != 1 || w[11][0] < 'A' || w[11][0] > 'Y')
                    throw SourceError(file, ln, "port must be a letter or -");
                z.port = w[11][0];
            }
            m.zones.push_back(z);
        } else if (w[0] == "map" && w.size() >= 2) {
            std::map<char, int> codes;
            for (std::size_t k = 2; k < w.size(); ++k) {
                if (w[k].size() != 2 || w[k][0] < 'A' || w[k][0] > 'Y' || w[k][1] < '1' || w[k][1] > '4')
                    throw SourceError(file, ln, "port entry '" + w[k] + "' is not a letter and a code 1..4");
                codes[w[k][0]] = w[k][1] - '0';
            }
            m.maps.push_back({Number(w[1], 1, 65535, file, ln), codes});
            m.mapLines.push_back(ln);
        } else {
            throw SourceError(file, ln, "unknown line '" + line + "'");
        }
    }
    if (inGrid) throw SourceError(file, gridStart, "grid without end");
    if (m.grid.empty()) throw SourceError(file, 1, "no grid");
    if (space && m.terrain == 0) throw SourceError(file, 1, "no terrain line");
    for (const Planet& p : m.planets)
        for (const auto& cell : BlockCells(p.code, p.x, p.y)) {
            // A planet lies whole on the map and only over empty space.
            if (!m.Inside(cell.first, cell.second) || m.At(cell.first, cell.second) != '.')
                throw SourceError(file, p.line,
                                  "planet cell " + std::to_string(cell.first) + "," + std::to_string(cell.second) +
                                      " is off the map or not empty space");
            if (!m.planetCells.insert(cell).second) throw SourceError(file, p.line, "planets overlap");
        }
    return m;
}

// The rules the readers, the placement and the computer opponent rely on.
void Check(const MapSource& m) {
    const std::string& f = m.file;
    if (m.ports.size() > 25) throw SourceError(f, 1, "more than 25 ports");
    char expect = 'A';
    for (const auto& [letter, cell] : m.ports) {
        if (letter != expect)
            throw SourceError(f, 1,
                              std::string("ports must be lettered from A without gaps; ") + expect + " is missing");
        ++expect;
        const int x = cell.first, y = cell.second;
        if (m.space) {
            // A station's fighters and installations stand on land within three cells of it.
            int land = 0;
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy) land += m.StandingLand(x + dx, y + dy) ? 1 : 0;
            if (land < 3)
                throw SourceError(f, 1, std::string("station ") + letter + " has fewer than 3 land cells within 3");
            continue;
        }
        // A port's quay reaches its cell's edges, so it must touch land on a side, not a corner.
        if (!m.Land(x + 1, y) && !m.Land(x - 1, y) && !m.Land(x, y + 1) && !m.Land(x, y - 1))
            throw SourceError(f, 1, std::string("port ") + letter + " touches no land on its four sides");
    }
    if (m.space && m.ports.size() > SpaceMaxStations) throw SourceError(f, 1, "more than 10 stations");
    // A port's name label is two sea cells side by side; ports 1..n of a map are named when the
    // first n ports each have one (the game names ports by the count of label cells).
    std::size_t named = 0;
    for (const auto& [letter, cells] : m.labels) {
        if (!m.ports.count(letter))
            throw SourceError(f, 1, std::string("label of port ") + letter + " that the grid lacks");
        if (m.space && cells.size() != 1)
            throw SourceError(f, 1, std::string("name of station ") + letter + " must be one cell");
        if (!m.space &&
            (cells.size() != 2 || cells[0].second != cells[1].second || cells[1].first != cells[0].first + 1))
            throw SourceError(f, 1, std::string("label of port ") + letter + " must be two cells side by side");
        if (letter - 'A' + 1 > 10) throw SourceError(f, 1, "only ports 1..10 carry name labels");
        ++named;
    }
    for (std::size_t k = 0; k < named; ++k)
        if (!m.labels.count(static_cast<char>('A' + k)))
            throw SourceError(
                f, 1,
                std::string("labels must name ports A.. without gaps; ") + static_cast<char>('A' + k) + " has none");
    std::set<int> seen;
    std::set<int> powers;
    int last = 0;
    for (const ZoneLine& z : m.zones) {
        const int n = z.numbers[0], ext = z.numbers[1], ox = z.numbers[2], oy = z.numbers[3];
        if (n < 1 || n > 26 || seen.count(n))
            throw SourceError(f, z.line, "zone number missing, repeated or outside 1..26");
        if (n < last) throw SourceError(f, z.line, "zones must come in ascending order");
        last = n;
        seen.insert(n);
        if (!m.Inside(ox, oy)) throw SourceError(f, z.line, "zone origin outside the map");
        for (int k = 4; k <= 8; ++k) {
            const int link = z.numbers[static_cast<std::size_t>(k)];
            if (link != 0 && (link < 1 || link > 26)) throw SourceError(f, z.line, "link outside 1..26");
        }
        if (n <= 4) {
            const int power = z.numbers[9];
            if (power < 1 || power > 4 || powers.count(power))
                throw SourceError(f, z.line, "home zone needs its own power 1..4");
            powers.insert(power);
            if (ext != 0 && ext != 4) throw SourceError(f, z.line, "home zone extent must be 0 (west) or 4 (east)");
            if (z.port) throw SourceError(f, z.line, "a home zone has no port");
            // New ships are put into the first six rows and ten columns next to the origin.
            const int x0 = ext == 0 ? ox : ox - 4, x1 = ext == 0 ? ox + 9 : ox + 5;
            for (int x = x0; x <= x1; ++x)
                for (int y = oy; y <= oy + 5; ++y)
                    if (!m.Inside(x, y) || m.Land(x, y))
                        throw SourceError(f, z.line,
                                          "home waters of zone " + std::to_string(n) + " need sea at " +
                                              std::to_string(x) + "," + std::to_string(y));
        } else {
            if (ext < 6 || ox + ext - 1 > m.cols || oy + ext - 1 > m.rows)
                throw SourceError(f, z.line, "sea zone square must lie inside the map");
            if ((ext == 6) != (z.port != 0))
                throw SourceError(f, z.line,
                                  "a zone of extent 6 is the zone of one port, and only such a zone names one");
            if (z.port && !m.ports.count(z.port))
                throw SourceError(f, z.line, std::string("zone names port ") + z.port + " that the grid lacks");
        }
    }
    for (int n = 1; n <= last; ++n)
        if (!seen.count(n)) throw SourceError(f, 1, "zone " + std::to_string(n) + " is missing");
    if (last < 5) throw SourceError(f, 1, "no sea zone");
    for (const ZoneLine& z : m.zones)
        for (int k = 4; k <= 8; ++k)
            if (z.numbers[static_cast<std::size_t>(k)] > last)
                throw SourceError(f, z.line, "link to a zone the map lacks");
    for (std::size_t i = 0; i < m.maps.size(); ++i)
        for (const auto& [letter, cell] : m.ports)
            if (!m.maps[i].second.count(letter))
                throw SourceError(f, m.mapLines[i], std::string("port ") + letter + " has no code");
}

// The space file: size and terrain set, object lines with a ten-character name that the reader
// skips, the end line and three skipped lines, the zone lines, and the end line.
std::vector<std::string> SpaceObjectFile(const MapSource& m, const std::map<char, int>& codes) {
    std::vector<std::string> out;
    out.push_back(std::to_string(m.cols) + " " + std::to_string(m.rows) + " " + std::to_string(m.terrain));
    auto object = [&](int code, int x, int y, std::string name) {
        name.resize(10, ' ');
        out.push_back("1 " + std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y) + " " + name);
    };
    // Stations first: their order is their number everywhere in the game.
    for (const auto& [letter, cell] : m.ports)
        object(codes.at(letter), cell.first, cell.second, std::string("STATION ") + letter);
    for (const Planet& p : m.planets) object(p.code, p.x, p.y, "PLANET");
    for (int y = 1; y <= m.rows; ++y)
        for (int x = 1; x <= m.cols; ++x) {
            const char c = m.At(x, y);
            const int variant = (x * 7 + y * 3) % SpaceMeteorCount;
            if (c == '*') object(SpaceMeteorFirst + variant, x, y, "METEOR");
            if (c == '~') object(SpaceNebulaFirst + (x * 5 + y) % SpaceNebulaCount, x, y, "NEBULA");
            if (c == '=') object(SpaceDockCode, x, y, "DOCK");
            if (c == '+') object(SpacePlatformCode, x, y, "PLATFORM");
            // The name cell of station p is the station name class p.
            if (c >= 'a' && c <= 'y') object(100 + (c - 'a' + 1), x, y, "NAME");
        }
    for (int k = 0; k < 4; ++k) out.push_back("0");
    for (const ZoneLine& z : m.zones) {
        std::string line;
        for (int k = 0; k < 10; ++k) line += std::to_string(z.numbers[static_cast<std::size_t>(k)]) + " ";
        out.push_back(line + std::to_string(z.port ? z.port - 'A' + 1 : 0));
    }
    out.push_back("0");
    return out;
}

std::vector<std::string> ObjectFile(const MapSource& m, const std::map<char, int>& codes, const coast::Scheme& scheme) {
    std::vector<std::string> out;
    out.push_back(std::to_string(m.cols) + " " + std::to_string(m.rows));
    auto object = [&](int code, int x, int y) {
        out.push_back("1 " + std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y));
    };
    // Ports first: their order is their number everywhere in the game.
    for (const auto& [letter, cell] : m.ports) object(codes.at(letter), cell.first, cell.second);
    for (int y = 1; y <= m.rows; ++y)
        for (int x = 1; x <= m.cols; ++x) {
            const char c = m.At(x, y);
            if (c == '#') {
                // Beyond the map's edge the land goes on, so coasts are drawn only toward the sea; a
                // port counts as land, so the land reaches the edge where the port's quay meets it.
                auto port = [&](int dx, int dy) {
                    if (!m.Inside(x + dx, y + dy)) return false;
                    const char n = m.At(x + dx, y + dy);
                    return n >= 'A' && n <= 'Y';
                };
                auto land = [&](int dx, int dy) {
                    return !m.Inside(x + dx, y + dy) || m.Land(x + dx, y + dy) || port(dx, dy);
                };
                using coast::Bit;
                const unsigned pattern = (land(0, -1) ? Bit(coast::N) : 0) | (land(1, -1) ? Bit(coast::NE) : 0) |
                                         (land(1, 0) ? Bit(coast::E) : 0) | (land(1, 1) ? Bit(coast::SE) : 0) |
                                         (land(0, 1) ? Bit(coast::S) : 0) | (land(-1, 1) ? Bit(coast::SW) : 0) |
                                         (land(-1, 0) ? Bit(coast::W) : 0) | (land(-1, -1) ? Bit(coast::NW) : 0);
                if (coast::IsAliasPattern(scheme, pattern))
                    std::fprintf(stderr, "%s: land cell %d,%d has channels meeting at its corners\n", m.file.c_str(), x,
                                 y);
                // Interior land takes the plain tile; a step of a staircase its diagonal piece.
                const unsigned ports = (port(0, -1) ? Bit(coast::N) : 0) | (port(1, 0) ? Bit(coast::E) : 0) |
                                       (port(0, 1) ? Bit(coast::S) : 0) | (port(-1, 0) ? Bit(coast::W) : 0);
                object(coast::ObjectCodeFor(scheme, pattern, ports), x, y);
            } else if (c >= 'a' && c <= 'y') {
                // The left and right halves of the place name of port p are classes 2p - 1 and 2p.
                const int p = c - 'a' + 1;
                const bool left = m.Inside(x + 1, y) && m.At(x + 1, y) == c;
                object(100 + 2 * p - (left ? 1 : 0), x, y);
            }
        }
    for (int k = 0; k < 4; ++k) out.push_back("0");
    for (const ZoneLine& z : m.zones) {
        std::string line;
        for (int k = 0; k < 10; ++k) line += std::to_string(z.numbers[static_cast<std::size_t>(k)]) + " ";
        const int port = z.port ? z.port - 'A' + 1 : 0;
        out.push_back(line + std::to_string(port));
    }
    out.push_back("0");
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: map_objects_tool <coast scheme> <output folder> <source.map>...\n"
                     "       map_objects_tool --space <output folder> <source.map>...\n");
        return 2;
    }
    try {
        const bool space = std::string(argv[1]) == "--space";
        const coast::Scheme scheme = space ? coast::Scheme{} : coast::LoadScheme(argv[1]);
        const std::filesystem::path outDir = argv[2];
        std::filesystem::create_directories(outDir);
        std::set<int> written;
        for (int i = 3; i < argc; ++i) {
            const MapSource m = Parse(argv[i], space);
            Check(m);
            for (const auto& [number, codes] : m.maps) {
                if (!written.insert(number).second)
                    throw std::runtime_error("map " + std::to_string(number) + " is defined twice");
                const std::string name = (space ? "A" : "F") + std::to_string(number) + "_OST.TXT";
                content::WriteLines((outDir / name).string(),
                                    space ? SpaceObjectFile(m, codes) : ObjectFile(m, codes, scheme));
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "map_objects_tool: %s\n", e.what());
        return 1;
    }
    return 0;
}

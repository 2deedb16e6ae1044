// Turns the readable map sources (content/maps/*.map) into the map object files
// F<number>_OST.TXT of the naval data tree, one for each map number a source names.
//   map_objects_tool <coast scheme> <output folder> <source.map>...
// Every land cell gets its coast piece from the scheme the sprite generator draws to.
// A source that breaks a rule the game relies on (sizes, ports, zones, home waters) is refused
// with its file and line, and nothing of it is written.
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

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

struct MapSource {
    std::string file;
    int cols = 0, rows = 0;
    std::vector<std::string> grid;  // rows of characters
    std::vector<ZoneLine> zones;
    std::vector<std::pair<int, std::map<char, int>>> maps;  // number, port letter -> code
    std::vector<int> mapLines;
    std::map<char, std::pair<int, int>> ports;                // letter -> (column, row)
    std::map<char, std::vector<std::pair<int, int>>> labels;  // port letter -> its two label cells

    char At(int x, int y) const { return grid[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)]; }
    bool Inside(int x, int y) const { return x >= 1 && x <= cols && y >= 1 && y <= rows; }
    bool Land(int x, int y) const { return Inside(x, y) && At(x, y) == '#'; }
};

MapSource Parse(const std::string& file) {
    MapSource m;
    m.file = file;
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
                if (c != '.' && c != '#' && !port && !label)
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
        // A port's quay reaches its cell's edges, so it must touch land on a side, not a corner.
        const int x = cell.first, y = cell.second;
        if (!m.Land(x + 1, y) && !m.Land(x - 1, y) && !m.Land(x, y + 1) && !m.Land(x, y - 1))
            throw SourceError(f, 1, std::string("port ") + letter + " touches no land on its four sides");
    }
    // A port's name label is two sea cells side by side; ports 1..n of a map are named when the
    // first n ports each have one (the game names ports by the count of label cells).
    std::size_t named = 0;
    for (const auto& [letter, cells] : m.labels) {
        if (!m.ports.count(letter))
            throw SourceError(f, 1, std::string("label of port ") + letter + " that the grid lacks");
        if (cells.size() != 2 || cells[0].second != cells[1].second || cells[1].first != cells[0].first + 1)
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
                // Beyond the map's edge the land goes on, so coasts are drawn only toward the sea.
                auto land = [&](int dx, int dy) { return !m.Inside(x + dx, y + dy) || m.Land(x + dx, y + dy); };
                using coast::Bit;
                const unsigned pattern = (land(0, -1) ? Bit(coast::N) : 0) | (land(1, -1) ? Bit(coast::NE) : 0) |
                                         (land(1, 0) ? Bit(coast::E) : 0) | (land(1, 1) ? Bit(coast::SE) : 0) |
                                         (land(0, 1) ? Bit(coast::S) : 0) | (land(-1, 1) ? Bit(coast::SW) : 0) |
                                         (land(-1, 0) ? Bit(coast::W) : 0) | (land(-1, -1) ? Bit(coast::NW) : 0);
                if (coast::IsAliasPattern(scheme, pattern))
                    std::fprintf(stderr, "%s: land cell %d,%d has channels meeting at its corners\n", m.file.c_str(), x,
                                 y);
                const int cls = coast::CoastClassFor(scheme, pattern);
                // Interior land takes the plain tile of the first land family.
                object(cls == 0 ? 8 : cls - 542, x, y);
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
        std::fprintf(stderr, "usage: map_objects_tool <coast scheme> <output folder> <source.map>...\n");
        return 2;
    }
    try {
        const coast::Scheme scheme = coast::LoadScheme(argv[1]);
        const std::filesystem::path outDir = argv[2];
        std::filesystem::create_directories(outDir);
        std::set<int> written;
        for (int i = 3; i < argc; ++i) {
            const MapSource m = Parse(argv[i]);
            Check(m);
            for (const auto& [number, codes] : m.maps) {
                if (!written.insert(number).second)
                    throw std::runtime_error("map " + std::to_string(number) + " is defined twice");
                content::WriteLines((outDir / ("F" + std::to_string(number) + "_OST.TXT")).string(),
                                    ObjectFile(m, codes, scheme));
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "map_objects_tool: %s\n", e.what());
        return 1;
    }
    return 0;
}

// Writes the initial forces file BAZE/TAKT.TXT from content/forces.txt (naval) or
// content/space/forces.txt (space, with --space: only the space unit types are accepted).
//   forces_tool [--space] <forces source> <TAKT.TXT>
// Each scenario gets a key line (its id for the player, id + 1 for the computer) followed by its
// forces line of 81 numbers: an unused 0, then 20 groups of (type, count, type, count).
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/content_text.h"

namespace {

using content::Number;
using content::SourceError;

struct Entry {
    int type = 0, count = 0;
};
using Group = std::vector<Entry>;

bool SpaceTypes = false;

// Types the program's table names (the only ones a unit may be created as).
bool KnownType(int t) {
    static const std::set<int> naval = {2,  3,  6,  10, 13, 16, 18, 20, 23, 26, 30, 40, 43, 46, 48,
                                        50, 51, 52, 53, 54, 56, 58, 60, 63, 66, 68, 70, 71, 72, 73,
                                        74, 76, 78, 80, 81, 82, 83, 84, 86, 87, 88, 90, 93, 96};
    static const std::set<int> space = {2,  3,  6,  8,  10, 13, 14, 16, 20, 22, 23, 25, 27, 28, 30, 32, 33, 35,
                                        36, 37, 38, 40, 42, 43, 44, 46, 50, 52, 53, 54, 56, 58, 63, 64, 66, 68,
                                        70, 72, 73, 74, 76, 78, 80, 81, 82, 83, 84, 86, 87, 88, 90, 93, 96};
    return (SpaceTypes ? space : naval).count(t) > 0;
}

std::vector<Group> ParseGroups(const std::string& text, const std::string& file, int line, bool computer) {
    std::vector<Group> groups;
    std::size_t start = 0;
    int units = 0;
    while (start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        const std::string part =
            content::Trim(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        Group g;
        int inGroup = 0;
        for (const std::string& w : content::Words(part)) {
            const std::size_t x = w.find('x');
            if (x == std::string::npos) throw SourceError(file, line, "entry '" + w + "' is not 'type x count'");
            Entry e{Number(w.substr(0, x), 1, 109, file, line), Number(w.substr(x + 1), 1, 100, file, line)};
            if (!KnownType(e.type))
                throw SourceError(file, line, "type " + std::to_string(e.type) + " is not a unit type");
            g.push_back(e);
            inGroup += e.count;
        }
        if (g.empty() || g.size() > 2) throw SourceError(file, line, "a group holds one or two entries");
        // The computer sails its groups as formations of at most four units.
        if (computer && inGroup > 4) throw SourceError(file, line, "a computer group holds at most four units");
        units += inGroup;
        groups.push_back(g);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (groups.size() > 20) throw SourceError(file, line, "more than 20 groups");
    if (units > 100) throw SourceError(file, line, "a side owns at most 100 units");
    return groups;
}

std::string ForcesLine(const std::vector<Group>& groups) {
    std::string line = "0";
    for (std::size_t g = 0; g < 20; ++g) {
        for (std::size_t k = 0; k < 2; ++k) {
            Entry e;
            if (g < groups.size() && k < groups[g].size()) e = groups[g][k];
            line += " " + std::to_string(e.type) + " " + std::to_string(e.count);
        }
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    SpaceTypes = argc == 4 && std::string(argv[1]) == "--space";
    if (argc != (SpaceTypes ? 4 : 3)) {
        std::fprintf(stderr, "usage: forces_tool [--space] <forces source> <TAKT.TXT>\n");
        return 2;
    }
    if (SpaceTypes) ++argv;
    try {
        const std::string file = argv[1];
        const std::vector<std::string> lines = content::ReadLines(file);
        std::map<int, std::vector<std::string>> keyed;  // key -> its two lines
        std::map<int, int> keyLine;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int ln = static_cast<int>(i) + 1;
            const std::string line = content::Trim(lines[i]);
            if (line.empty() || line[0] == '#') continue;
            const std::size_t colon = line.find(':');
            const std::vector<std::string> head =
                content::Words(line.substr(0, colon == std::string::npos ? 0 : colon));
            if (head.size() != 2 || (head[1] != "player" && head[1] != "computer"))
                throw SourceError(file, ln, "expected '<scenario id> player:' or '<scenario id> computer:'");
            const int id = Number(head[0], 10, 65000, file, ln);
            const bool computer = head[1] == "computer";
            const int key = id + (computer ? 1 : 0);
            if (keyed.count(key))
                throw SourceError(file, ln,
                                  "key " + std::to_string(key) + " is also the key of line " +
                                      std::to_string(keyLine[key]) + " (scenario ids one apart)");
            keyed[key] = {
                std::to_string(key) + " scenario " + std::to_string(id) + (computer ? " computer" : " player"),
                ForcesLine(ParseGroups(line.substr(colon + 1), file, ln, computer))};
            keyLine[key] = ln;
        }
        // The reader stops at an empty line, so the file has none; "00" lines are skipped by it.
        std::vector<std::string> out = {
            "00 initial forces: key line (scenario id, + 1 for the computer), then its forces"};
        for (const auto& [key, pair] : keyed) {
            out.push_back(pair[0]);
            out.push_back(pair[1]);
        }
        content::WriteLines(argv[2], out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "forces_tool: %s\n", e.what());
        return 1;
    }
    return 0;
}

// Writes the ship-name files F30_N<nation>.TXT of BAZE/IME from content/ship_names/<nation>.txt.
//   ship_names_tool [--space] <output folder> <source>...
// A source line "63: ARIZONA, NEVADA, ..." becomes list 63: a header line, then name lines that
// start with the list number and hold five names in 16-character slots. With --space the lists
// are those the space unit types take their names from, and every header keeps its number in
// its first four characters, where the space program looks for it.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/content_text.h"

namespace {

using content::Number;
using content::SourceError;

// The lists the naval unit types take their names from.
const std::set<int> NavalLists = {2,  3,  6,  10, 13, 16, 20, 23, 26, 30, 40, 43,  46,  50,
                                  53, 56, 63, 66, 70, 73, 76, 80, 83, 86, 93, 100, 103, 109};
// The lists the space unit types take their names from.
const std::set<int> SpaceLists = {2,  3,  6,  8,  13, 16, 20, 25, 28, 30, 33, 35, 37, 40, 43, 46,  50,  53,
                                  56, 63, 66, 70, 73, 76, 80, 81, 82, 83, 84, 86, 87, 88, 90, 100, 103, 109};

std::vector<std::string> Names(const std::string& text, const std::string& file, int line) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string name =
            content::Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (name.empty()) throw SourceError(file, line, "empty name");
        const std::size_t hash = name.find('#');
        if (hash == std::string::npos) {
            names.push_back(name);
        } else {
            // "VF-# 1-20": the text before the blank, '#' counting over the range after it.
            const std::size_t blank = name.rfind(' ');
            const std::string range = blank == std::string::npos ? "" : name.substr(blank + 1);
            const std::size_t dash = range.find('-');
            if (blank == std::string::npos || blank < hash || dash == std::string::npos)
                throw SourceError(file, line, "run '" + name + "' needs a range 'first-last'");
            const int first = Number(range.substr(0, dash), 0, 9999, file, line);
            const int last = Number(range.substr(dash + 1), first, first + 19, file, line);
            const std::string pattern = name.substr(0, blank);
            for (int n = first; n <= last; ++n)
                names.push_back(pattern.substr(0, hash) + std::to_string(n) + pattern.substr(hash + 1));
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    for (const std::string& n : names)
        if (n.size() > 15) throw SourceError(file, line, "name '" + n + "' is longer than 15 characters");
    if (names.size() < 10 || names.size() > 20) throw SourceError(file, line, "a list holds 10 to 20 names");
    return names;
}

std::string Padded(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const bool space = argc > 1 && std::string(argv[1]) == "--space";
    if (space) {
        ++argv;
        --argc;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: ship_names_tool [--space] <output folder> <source>...\n");
        return 2;
    }
    const std::set<int>& RequiredLists = space ? SpaceLists : NavalLists;
    try {
        const std::filesystem::path outDir = argv[1];
        std::filesystem::create_directories(outDir);
        for (int i = 2; i < argc; ++i) {
            const std::string file = argv[i];
            const std::vector<std::string> lines = content::ReadLines(file);
            std::string title;
            std::map<int, std::vector<std::string>> lists;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const int ln = static_cast<int>(k) + 1;
                const std::string line = content::Trim(lines[k]);
                if (line.empty() || line[0] == '#') continue;
                if (line.rfind("title ", 0) == 0) {
                    title = content::Trim(line.substr(6));
                    continue;
                }
                const std::size_t colon = line.find(':');
                if (colon == std::string::npos) throw SourceError(file, ln, "expected '<list>: names'");
                const int list = Number(content::Trim(line.substr(0, colon)), 1, 150, file, ln);
                if (lists.count(list)) throw SourceError(file, ln, "list " + std::to_string(list) + " given twice");
                lists[list] = Names(line.substr(colon + 1), file, ln);
            }
            for (int list : RequiredLists)
                if (!lists.count(list)) throw SourceError(file, 1, "list " + std::to_string(list) + " is missing");
            if (title.empty()) throw SourceError(file, 1, "no title line");
            // The space program reads from line 1 on: a title must not look like a list number.
            if (space && title.find_first_of("0123456789") < 4)
                throw SourceError(file, 1, "a title must not begin with a number");
            // Line 1 is never a list header; lists follow without empty lines, which would end a search.
            std::vector<std::string> out = {title};
            for (const auto& [list, names] : lists) {
                out.push_back(space ? Padded(std::to_string(list), 4) + "list " + std::to_string(list)
                                    : std::to_string(list) + " list " + std::to_string(list));
                for (std::size_t n = 0; n < names.size(); n += 5) {
                    std::string row = Padded(std::to_string(list), 4);
                    for (std::size_t j = n; j < n + 5; ++j) row += Padded(j < names.size() ? names[j] : "", 16);
                    out.push_back(row);
                }
            }
            const std::string nation = std::filesystem::path(file).stem().string();
            content::WriteLines((outDir / ("F30_N" + nation + ".TXT")).string(), out);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ship_names_tool: %s\n", e.what());
        return 1;
    }
    return 0;
}

#pragma once
// Small helpers the content tools share: reading a source text, splitting it, and failing with
// the file and line that are wrong.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace content {

struct SourceError : std::runtime_error {
    SourceError(const std::string& file, int line, const std::string& why)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + why) {}
};

inline std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline std::string Trim(const std::string& s) {
    const std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

inline std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A whole decimal number in [lo, hi], or an error naming the place.
inline int Number(const std::string& text, int lo, int hi, const std::string& file, int line) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < lo || v > hi)
        throw SourceError(file, line,
                          "'" + text + "' is not a number in " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(v);
}

// Text files of the data tree are written with CR LF, as the game's own files are.
inline void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(path + ": cannot be written");
    for (const std::string& l : lines) out << l << "\r\n";
    if (!out.flush()) throw std::runtime_error(path + ": write failed");
}

}  // namespace content

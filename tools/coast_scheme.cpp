#include "tools/coast_scheme.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace coast {

namespace {

[[noreturn]] void Fail(const std::string& path, int line, const std::string& what) {
    throw std::runtime_error(path + ":" + std::to_string(line) + ": " + what);
}

unsigned ParsePattern(const std::string& text, const std::string& path, int line) {
    if (text.size() != 8) Fail(path, line, "pattern must have 8 characters: " + text);
    unsigned bits = 0;
    for (int i = 0; i < 8; ++i) {
        if (text[i] == '1')
            bits |= 1u << i;
        else if (text[i] != '0')
            Fail(path, line, "pattern characters are 0 or 1: " + text);
    }
    if (ReducePattern(bits) != bits) Fail(path, line, "pattern is not reduced: " + text);
    return bits;
}

}  // namespace

unsigned ReducePattern(unsigned raw) {
    raw &= 0xFF;
    auto land = [raw](Neighbour n) { return (raw & Bit(n)) != 0; };
    unsigned out = raw;
    if (!(land(N) && land(E))) out &= ~Bit(NE);
    if (!(land(S) && land(E))) out &= ~Bit(SE);
    if (!(land(S) && land(W))) out &= ~Bit(SW);
    if (!(land(N) && land(W))) out &= ~Bit(NW);
    return out;
}

Scheme LoadScheme(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read coast scheme " + path);
    Scheme s;
    s.classOf.fill(-1);
    std::array<bool, PieceCount> seen{};
    bool haveInterior = false, haveAlias = false;
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        std::string kind;
        if (!(words >> kind)) continue;
        if (kind == "interior") {
            std::string p;
            words >> p;
            unsigned bits = ParsePattern(p, path, line);
            if (bits != 0xFF) Fail(path, line, "interior must be all land");
            s.classOf[bits] = 0;
            haveInterior = true;
        } else if (kind == "piece") {
            int cls = 0, tile = 0;
            std::string p;
            if (!(words >> cls >> tile >> p)) Fail(path, line, "piece needs class, tile and pattern");
            int k = cls - FirstPieceClass;
            if (k < 0 || k >= PieceCount) Fail(path, line, "piece class outside 555..599");
            if (tile != cls - 550) Fail(path, line, "tile index must be class - 550");
            if (seen[k]) Fail(path, line, "piece given twice");
            unsigned bits = ParsePattern(p, path, line);
            if (s.classOf[bits] != -1) Fail(path, line, "pattern given twice: " + p);
            s.classOf[bits] = cls;
            s.pattern[k] = bits;
            seen[k] = true;
        } else if (kind == "alias") {
            std::string p;
            int cls = 0;
            if (!(words >> p >> cls)) Fail(path, line, "alias needs pattern and class");
            unsigned bits = ParsePattern(p, path, line);
            if (s.classOf[bits] != -1) Fail(path, line, "alias pattern already has a piece");
            if (cls < FirstPieceClass || cls >= FirstPieceClass + PieceCount)
                Fail(path, line, "alias class outside 555..599");
            s.aliasPattern = bits;
            s.aliasClass = cls;
            haveAlias = true;
        } else {
            Fail(path, line, "unknown line kind " + kind);
        }
    }
    for (int k = 0; k < PieceCount; ++k)
        if (!seen[k]) Fail(path, line, "piece " + std::to_string(FirstPieceClass + k) + " missing");
    if (!haveInterior || !haveAlias) Fail(path, line, "interior or alias line missing");
    s.classOf[s.aliasPattern] = s.aliasClass;
    for (unsigned p = 0; p < 256; ++p)
        if (ReducePattern(p) == p && s.classOf[p] == -1) Fail(path, line, "a reduced pattern has no piece");
    return s;
}

const Scheme& DefaultScheme() {
    static const Scheme scheme = LoadScheme(COAST_PIECES_FILE);
    return scheme;
}

int CoastClassFor(const Scheme& scheme, unsigned rawPattern) { return scheme.classOf[ReducePattern(rawPattern)]; }

int CoastClassFor(bool landN, bool landNE, bool landE, bool landSE, bool landS, bool landSW, bool landW, bool landNW) {
    unsigned p = (landN ? Bit(N) : 0) | (landNE ? Bit(NE) : 0) | (landE ? Bit(E) : 0) | (landSE ? Bit(SE) : 0) |
                 (landS ? Bit(S) : 0) | (landSW ? Bit(SW) : 0) | (landW ? Bit(W) : 0) | (landNW ? Bit(NW) : 0);
    return CoastClassFor(DefaultScheme(), p);
}

bool IsAliasPattern(const Scheme& scheme, unsigned rawPattern) {
    return ReducePattern(rawPattern) == scheme.aliasPattern;
}

}  // namespace coast

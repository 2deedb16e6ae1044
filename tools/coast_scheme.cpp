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

bool IsOuterCorner(unsigned reduced) {
    const unsigned sides = reduced & (Bit(N) | Bit(E) | Bit(S) | Bit(W));
    return sides == (Bit(N) | Bit(E)) || sides == (Bit(E) | Bit(S)) || sides == (Bit(S) | Bit(W)) ||
           sides == (Bit(W) | Bit(N));
}

unsigned CutLineDiagonals(unsigned reduced) {
    // Land to the north and east, or to the south and west: the cut runs from north-west to
    // south-east; otherwise from north-east to south-west.
    const bool falling = (reduced & Bit(N)) ? (reduced & Bit(E)) != 0 : (reduced & Bit(W)) != 0;
    return falling ? Bit(NW) | Bit(SE) : Bit(NE) | Bit(SW);
}

Scheme LoadScheme(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read coast scheme " + path);
    Scheme s;
    s.classOf.fill(-1);
    std::array<bool, PieceCount> seen{};
    std::array<bool, DiagonalCount> seenDiagonal{};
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
            std::string flag;
            const bool cut = static_cast<bool>(words >> flag);
            if (cut && flag != "cut") Fail(path, line, "a coast tile line takes only the flag cut, not " + flag);
            int k = cls - FirstPieceClass;
            if (k < 0 || k >= PieceCount) Fail(path, line, "piece class outside 555..599");
            if (tile != cls - 550) Fail(path, line, "tile index must be class - 550");
            if (seen[k]) Fail(path, line, "piece given twice");
            unsigned bits = ParsePattern(p, path, line);
            if (s.classOf[bits] != -1) Fail(path, line, "pattern given twice: " + p);
            if (cut && !IsOuterCorner(bits)) Fail(path, line, "only an outer corner can be cut: " + p);
            s.classOf[bits] = cls;
            s.pattern[k] = bits;
            s.tiles[static_cast<std::size_t>(tile)] = {bits, cut};
            seen[k] = true;
        } else if (kind == "diagonal") {
            int code = 0, tile = 0;
            std::string p;
            if (!(words >> code >> tile >> p)) Fail(path, line, "diagonal needs code, tile and pattern");
            const int k = code - FirstDiagonalCode;
            if (k < 0 || k >= DiagonalCount) Fail(path, line, "diagonal code outside 9..12");
            if (tile != TileOfCode(code)) Fail(path, line, "tile index must be code - 8");
            if (seenDiagonal[static_cast<std::size_t>(k)]) Fail(path, line, "diagonal given twice");
            const unsigned bits = ParsePattern(p, path, line);
            // A step: two land sides and the land between them, so the diagonal of the cut is whole.
            if (!IsOuterCorner(bits) || (bits & ~(Bit(N) | Bit(E) | Bit(S) | Bit(W))) == 0)
                Fail(path, line, "a diagonal piece is an outer corner with land between its sides: " + p);
            if (s.diagonalCodeOf[bits] != 0) Fail(path, line, "diagonal pattern given twice: " + p);
            s.diagonalCodeOf[bits] = code;
            s.tiles[static_cast<std::size_t>(tile)] = {bits, true};
            seenDiagonal[static_cast<std::size_t>(k)] = true;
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
    for (int k = 0; k < DiagonalCount; ++k)
        if (!seenDiagonal[static_cast<std::size_t>(k)])
            Fail(path, line, "diagonal " + std::to_string(FirstDiagonalCode + k) + " missing");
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

int ObjectCodeFor(const Scheme& scheme, unsigned rawPattern, unsigned portSides) {
    const unsigned reduced = ReducePattern(rawPattern);
    const int diagonal = scheme.diagonalCodeOf[reduced];
    const unsigned sides = Bit(N) | Bit(E) | Bit(S) | Bit(W);
    if (diagonal != 0 && (rawPattern & CutLineDiagonals(reduced)) != 0 && (portSides & reduced & sides) == 0)
        return diagonal;
    const int cls = scheme.classOf[reduced];
    return cls == 0 ? InteriorCode : cls - FirstPieceClass + FirstPieceCode;
}

int CoastClassFor(bool landN, bool landNE, bool landE, bool landSE, bool landS, bool landSW, bool landW, bool landNW) {
    unsigned p = (landN ? Bit(N) : 0) | (landNE ? Bit(NE) : 0) | (landE ? Bit(E) : 0) | (landSE ? Bit(SE) : 0) |
                 (landS ? Bit(S) : 0) | (landSW ? Bit(SW) : 0) | (landW ? Bit(W) : 0) | (landNW ? Bit(NW) : 0);
    return CoastClassFor(DefaultScheme(), p);
}

bool IsAliasPattern(const Scheme& scheme, unsigned rawPattern) {
    return ReducePattern(rawPattern) == scheme.aliasPattern;
}

}  // namespace coast

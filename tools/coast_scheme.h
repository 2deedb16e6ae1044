#pragma once
// The coast-piece scheme shared by the map tool and the sprite generator: which land tile a land
// cell takes, from which of its eight neighbours are land. There are 45 coast pieces (land
// classes 555..599, map object codes 13..57), four diagonal pieces for the steps of a staircase
// of land (map object codes 9..12) and the interior tile (code 8); a code c draws
// LandTileImages[c - 8]. The scheme itself lives in content/coast_pieces.txt; this reads it.
#include <array>
#include <string>

namespace coast {

// Neighbour bits of a pattern, in the order of the file's pattern characters.
enum Neighbour : unsigned { N = 0, NE, E, SE, S, SW, W, NW };
inline constexpr unsigned Bit(Neighbour n) { return 1u << n; }

inline constexpr int FirstPieceClass = 555;
inline constexpr int PieceCount = 45;
inline constexpr int InteriorCode = 8;       // map object code of interior land
inline constexpr int FirstDiagonalCode = 9;  // map object codes 9..12: the diagonal pieces
inline constexpr int DiagonalCount = 4;
inline constexpr int FirstPieceCode = 13;  // map object code of class 555
inline constexpr int LastPieceCode = 57;
inline constexpr int TileCount = 50;  // LandTileImages: 0 interior, 1..4 diagonal, 5..49 pieces
inline constexpr int TileOfCode(int code) { return code - InteriorCode; }

// How one land tile is drawn: the reduced pattern of its cell, and whether its outer corner is
// cut along the diagonal rather than rounded.
struct TileShape {
    unsigned pattern = 0xFF;
    bool cut = false;
};

struct Scheme {
    std::array<int, 256> classOf{};              // by reduced pattern: 555..599, 0 interior, -1 unknown
    std::array<unsigned, PieceCount> pattern{};  // the reduced pattern each piece is drawn for
    std::array<int, 256> diagonalCodeOf{};       // by reduced pattern: 9..12 for a step, else 0
    std::array<TileShape, TileCount> tiles{};    // by LandTileImages index
    unsigned interiorPattern = 0xFF;
    unsigned aliasPattern = 0;
    int aliasClass = 0;
};

// Reads the scheme; throws std::runtime_error naming the file when it is missing or malformed
// (every piece, the interior, the alias and the four diagonal pieces must be present, each reduced
// pattern exactly once).
Scheme LoadScheme(const std::string& path);

// The scheme of the source tree (content/coast_pieces.txt), loaded once.
const Scheme& DefaultScheme();

// Clears a diagonal bit unless both orthogonal neighbours beside it are land.
unsigned ReducePattern(unsigned raw);

// True when the land sides of a reduced pattern are two orthogonal neighbours next to each other
// (an outer corner faces the other two): the patterns a piece may be cut along the diagonal for.
bool IsOuterCorner(unsigned reduced);

// The two diagonal neighbours on the line of an outer corner's cut, each beside one land side.
unsigned CutLineDiagonals(unsigned reduced);

// The piece for a land cell: 555..599, or 0 when the cell is interior land (plain family tile).
int CoastClassFor(const Scheme& scheme, unsigned rawPattern);
int CoastClassFor(bool landN, bool landNE, bool landE, bool landSE, bool landS, bool landSW, bool landW, bool landNW);

// The map object code a land cell is written as: 8 interior, 9..12 a diagonal piece where a
// staircase of land continues through the cell, else 13..57 its coast piece. portSides holds the
// neighbour bits (of those land in rawPattern) that are ports: a step with a port on one of its
// land sides keeps its round corner, so that its land meets the port's quay along the edge.
int ObjectCodeFor(const Scheme& scheme, unsigned rawPattern, unsigned portSides = 0);

// True for the one coast pattern that has no tile of its own and is drawn with another pattern's
// tile (the map tool reports it).
bool IsAliasPattern(const Scheme& scheme, unsigned rawPattern);

}  // namespace coast

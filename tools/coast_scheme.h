#pragma once
// The coast-piece scheme shared by the map tool and the sprite generator: which of the 45 coast
// pieces (land classes 555..599) a land cell takes, from which of its eight neighbours are land.
// The scheme itself lives in content/coast_pieces.txt; this reads it.
#include <array>
#include <string>

namespace coast {

// Neighbour bits of a pattern, in the order of the file's pattern characters.
enum Neighbour : unsigned { N = 0, NE, E, SE, S, SW, W, NW };
inline constexpr unsigned Bit(Neighbour n) { return 1u << n; }

inline constexpr int FirstPieceClass = 555;
inline constexpr int PieceCount = 45;

struct Scheme {
    std::array<int, 256> classOf{};              // by reduced pattern: 555..599, 0 interior, -1 unknown
    std::array<unsigned, PieceCount> pattern{};  // the reduced pattern each piece is drawn for
    unsigned interiorPattern = 0xFF;
    unsigned aliasPattern = 0;
    int aliasClass = 0;
};

// Reads the scheme; throws std::runtime_error naming the file when it is missing or malformed
// (every piece, the interior and the alias must be present, each reduced pattern exactly once).
Scheme LoadScheme(const std::string& path);

// The scheme of the source tree (content/coast_pieces.txt), loaded once.
const Scheme& DefaultScheme();

// Clears a diagonal bit unless both orthogonal neighbours beside it are land.
unsigned ReducePattern(unsigned raw);

// The piece for a land cell: 555..599, or 0 when the cell is interior land (plain family tile).
int CoastClassFor(const Scheme& scheme, unsigned rawPattern);
int CoastClassFor(bool landN, bool landNE, bool landE, bool landSE, bool landS, bool landSW, bool landW, bool landNW);

// True for the one coast pattern that has no tile of its own and is drawn with another pattern's
// tile (the map tool reports it).
bool IsAliasPattern(const Scheme& scheme, unsigned rawPattern);

}  // namespace coast

#pragma once
// What tests and benchmarks of the unit information panel switch. The panel keeps a prepared
// copy of each side's fixed parts (background, picture box, labels, empty bar blocks, radar grid)
// and draws only the unit's own parts over it; the copy is made again whenever the background
// picture, the side, the program or the font scale changes. It also keeps the last few units'
// compositions over a copy, each with every input it was drawn from, and shows a unit shown again
// from equal inputs from its kept pixels.
#include <cstdint>

// Off: every call composes the whole part afresh, the reference the prepared copies must match
// pixel for pixel. Either way the copies and compositions kept so far are forgotten.
void SetUnitPanelPreparedCopies(bool use);
// Compositions made over a prepared copy so far (a count that only grows).
std::uint64_t UnitPanelPreparedCompositions();
// Compositions shown from kept pixels so far (a count that only grows).
std::uint64_t UnitPanelKeptCompositionsShown();

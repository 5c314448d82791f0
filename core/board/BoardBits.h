#pragma once
#include <cstdint>

namespace zolt {

// One bit per cell, index y * COL + x, for boards of up to 128 cells.
__extension__ typedef unsigned __int128 BoardBits;

inline constexpr int kBoardBitsCapacity = 128;

inline constexpr BoardBits CellBit(int index) { return BoardBits{1} << index; }

}  // namespace zolt

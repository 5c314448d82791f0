/*
 * Reads a skin's block entries by colour index, with out-of-range indices pulled to the nearest
 * end.
 */
#include "skin_model/model/BlockSkin.h"

#include <algorithm>
#include <stdexcept>

namespace zolt {

const BlockSkin::Entry& BlockSkin::At(int index) const {
  // With no entries the clamp below would get -1 as its upper bound, under its lower bound 0,
  // which is undefined.
  if (entries_.empty()) throw std::out_of_range("BlockSkin has no entries");
  return entries_[static_cast<size_t>(std::clamp(index, 0, BlockCount() - 1))];
}

}  // namespace zolt

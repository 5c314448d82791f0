/*
 * Searches the catalogue from front to back, passing over entries without a skin.
 */
#include "skin_model/model/SkinInfoTable.h"

#include <algorithm>

namespace zolt {

int SkinInfoTable::GetSkinCountInTier(SkinTier tier) const {
  return static_cast<int>(
      std::count_if(skinInfos.begin(), skinInfos.end(), [&](const SkinInfo& i) { return i.skin && i.skin->Tier() == tier; }));
}

// The first match wins if an id occurs twice. The pointer leads into skinInfos, so adding or
// removing entries can invalidate it.
const SkinInfo* SkinInfoTable::FindById(int id) const {
  for (const SkinInfo& i : skinInfos)
    if (i.skin && i.skin->Id() == id) return &i;
  return nullptr;
}

}  // namespace zolt

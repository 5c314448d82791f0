/*
 * Adds up the bonus percentages of the skins in stock.
 */
#include "skins/model/SkinBonusManager.h"

namespace zolt {

int SkinBonusManager::BonusOf(SkinTier tier) {
  switch (tier) {
    case SkinTier::Normal: return 3;
    case SkinTier::Special: return 5;
    case SkinTier::Premium: return 7;
  }
  return 0;
}

// A skin counts once however large its stock: two owned Normals and one owned Premium give 3 + 3 +
// 7 = 13. Without a stock function the total is 0.
int SkinBonusManager::GetTotalBonus() const {
  int total = 0;
  for (const auto& s : skins_)
    if (s && stockOf_ && stockOf_(s->Id()) > 0) total += BonusOf(s->Tier());
  return total;
}

}  // namespace zolt

/*
 * Turns a level into a coin amount, an action id and an ad placement, and pays the amount through
 * the currency manager. The level itself is kept by the caller, so claiming the same level twice
 * pays twice.
 */
#include "home/coinpouch/CoinPouch.h"

#include <stdexcept>

#include "engine/assets/ContentNode.h"
#include "framework/economy/currency/ICurrencyManager.h"

namespace zolt {

CoinPouch::CoinPouch(Parts parts) : _parts(std::move(parts)) {
  if (!_parts.currencyManager || !_parts.coinCurrency)
    throw std::invalid_argument("CoinPouch needs its currency manager and coin currency");
}

// Fills only the content fields: the currency manager and coin currency stay null, and the caller
// must set them before constructing a pouch.
CoinPouch::Parts CoinPouch::Load(const engine::ContentNode& root) {
  Parts p;
  const engine::ContentNode amount = root["defaultCoin"];
  p.defaultCoin = amount.AsInt();
  if (p.defaultCoin < 0) amount.Fail("must not be negative");
  // The highest level after the first that pays; each of them needs its ad.
  int lastAdLevel = 0;
  for (const engine::ContentNode& f : root["bonusFactor"].Elements()) {
    const int factor = f.AsInt();
    if (factor < 0) f.Fail("must not be negative");
    // The size before the push is this factor's level. Factors 1, 2, 0, 3 give 3, so three
    // placements are required although level 2 pays nothing.
    if (factor > 0 && !p.bonusFactor.empty()) lastAdLevel = static_cast<int>(p.bonusFactor.size());
    p.bonusFactor.push_back(factor);
  }
  const engine::ContentNode placements = root["rvPlacements"];
  for (const engine::ContentNode& pl : placements.Elements())
    p.rvPlacements.push_back({pl["id"].AsInt(), pl["name"].AsString()});
  if (static_cast<int>(p.rvPlacements.size()) < lastAdLevel)
    placements.Fail("needs one placement for every level after the first");
  return p;
}

int CoinPouch::GetBonusFactor(int level) const {
  if (level < 0 || level >= static_cast<int>(_parts.bonusFactor.size())) return 0;
  return _parts.bonusFactor[static_cast<size_t>(level)];
}

void CoinPouch::Claim(int level) const {
  _parts.currencyManager->Gain(*_parts.coinCurrency, GetCoinAmount(level), GetActionId(level), 0);
}

const AdsPlacement* CoinPouch::GetRVPlacment(int level) const {
  if (level < 1 || level - 1 >= static_cast<int>(_parts.rvPlacements.size())) return nullptr;
  // Placements start at level 1, so level 1 takes entry 0.
  return &_parts.rvPlacements[static_cast<size_t>(level - 1)];
}

}  // namespace zolt

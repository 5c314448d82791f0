/*
 * Decides by the box's current round and a random draw whether a bonus is due, and builds the
 * bonus as a currency loot from one of two fixed prizes.
 */
#include "features/loot/LuckyBonusLootTable_Zolt.h"

#include "features/loot/LootBox.h"

namespace zolt {

bool LuckyBonusLootTable_Zolt::TestLuckyBonus() {
  // Drawn before the round is looked at, so the number of draws taken from _random is the same on
  // every round.
  const int a = _random->Range(0, 100);
  const int round = _lootBox->Round();
  if (round == 3 || round == 5 || round == 7 || round == 9) return true;
  // 60 to 99 is 40 of the 100 values. Rounds that no line names, such as 4 or 10, end at false.
  if (round >= 11 && round <= 17) return a >= 60;
  if (round >= 18 && round <= 24) return a >= 70;
  if (round >= 25) return a >= 80;
  return false;
}

std::shared_ptr<ILoot> LuckyBonusLootTable_Zolt::GetLuckyBonusLoot() {
  const int b = _random->Range(0, 10);
  const Prize& p = b >= 5 ? _coin : _diamond;
  // Both prizes must carry a currency, since it is dereferenced here.
  return std::make_shared<CurrencyLoot>(p.amount, *p.currency, *_currencyManager, p.thumbnail);
}

bool LuckyBonusLootTable_Zolt::RoundIs(int round) const { return _lootBox->Round() == round; }

bool LuckyBonusLootTable_Zolt::RoundBetween(int from, int to) const {
  return _lootBox->Round() >= from && _lootBox->Round() <= to;
}

void LuckyBonusLootTable_Zolt::SetSkinItems(SkinList level1Blocks, SkinList level2Blocks, const SkinList&,
                                            SkinList level1Themes, SkinList level2Themes, const SkinList&) {
  _level1BlockSkinItems = std::move(level1Blocks);
  _level2BlockSkinItems = std::move(level2Blocks);
  _level1ThemeSkinItems = std::move(level1Themes);
  _level2ThemeSkinItems = std::move(level2Themes);
}

}  // namespace zolt

#pragma once
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "features/loot/CurrencyLoot.h"
#include "features/loot/ILuckyBonusLootTable.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/economy/currency/ICurrencyType.h"
#include "skin_model/model/ITesselSkinItem.h"

namespace zolt {

class ItemPossessionChecker;
class LootBox;
class TimeLimitItemManager;

// The lucky bonus by the box's round: always on rounds 3, 5, 7 and 9, then 40 %
// (11-17), 30 % (18-24) and 20 % (25 on). The prize is coins or diamonds, even odds.
class LuckyBonusLootTable_Zolt : public ILuckyBonusLootTable {
 public:
  using SkinList = std::vector<ITesselSkinItem*>;
  struct Prize {
    const Korvi::Currency::ICurrencyType* currency = nullptr;
    int amount = 0;
    std::shared_ptr<const engine::Sprite> thumbnail;
  };

  LuckyBonusLootTable_Zolt(const LootBox& lootBox, ItemPossessionChecker* itemPossessionChecker,
                           TimeLimitItemManager* timeLimitItemManager, Prize coin, Prize diamond,
                           Korvi::Currency::ICurrencyManager& currencyManager, engine::Random& random)
      : _lootBox(&lootBox), _itemPossessionChecker(itemPossessionChecker),
        _timeLimitItemManager(timeLimitItemManager), _coin(std::move(coin)), _diamond(std::move(diamond)),
        _currencyManager(&currencyManager), _random(&random) {}

  // One draw from 0 to 99 every time, whatever the round.
  bool TestLuckyBonus() override;
  // A draw from 0 to 9: 5 and above give the coin prize, else the diamond prize.
  std::shared_ptr<ILoot> GetLuckyBonusLoot() override;

  bool RoundIs(int round) const;
  bool RoundBetween(int from, int to) const;  // inclusive
  // The level-3 lists are not kept: no rule reads them.
  void SetSkinItems(SkinList level1Blocks, SkinList level2Blocks, const SkinList& level3Blocks,
                    SkinList level1Themes, SkinList level2Themes, const SkinList& level3Themes);

 private:
  const LootBox* _lootBox;
  ItemPossessionChecker* _itemPossessionChecker;
  TimeLimitItemManager* _timeLimitItemManager;
  SkinList _level1BlockSkinItems, _level2BlockSkinItems, _level1ThemeSkinItems, _level2ThemeSkinItems;
  Prize _coin, _diamond;
  Korvi::Currency::ICurrencyManager* _currencyManager;
  engine::Random* _random;
};

}  // namespace zolt

#pragma once
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "features/loot/LootBox.h"
#include "features/loot/LootTable.h"
#include "features/loot/LootTableContent.h"
#include "features/loot/LuckyBonusLootTable_Zolt.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "shell_base/boot/loader/Loader.h"

namespace zolt {

// The boot step of the loot box: reads the prize table from content, makes the box
// it names and hands the table to it (which loads the box's saved round). The box
// lives as long as the loader.
class LootBoxLoader : public Loader {
 public:
  struct SkinLists {
    LuckyBonusLootTable_Zolt::SkinList level1Blocks, level2Blocks, level3Blocks;
    LuckyBonusLootTable_Zolt::SkinList level1Themes, level2Themes, level3Themes;
  };

  LootBoxLoader(Korvi::Currency::CurrencyAssets& currencies, ItemPossessionChecker* itemPossessionChecker,
                TimeLimitItemManager* timeLimitItemManager, engine::Random& random,
                std::string file = LootTableContent::kDefaultFile)
      : _currencies(&currencies), _itemPossessionChecker(itemPossessionChecker),
        _timeLimitItemManager(timeLimitItemManager), _random(&random), _file(std::move(file)) {}

  engine::Task<> LoadSelf() override;
  std::string LoaderName() const override { return "LootBoxLoader"; }

  // Null until the step has run.
  LootBox* Box() const { return _lootBox.get(); }
  SkinLists skinLists;  // set with the boot scene; no rule reads them yet

  // The table of the content for the box: lucky bonus, the three groups, then the
  // fixed rounds. Every prize carries the currency's own picture.
  static std::unique_ptr<LootTable> BuildTable(const LootTableContent& content, LootBox& box,
                                               Korvi::Currency::ICurrencyManager& currencyManager,
                                               ItemPossessionChecker* itemPossessionChecker,
                                               TimeLimitItemManager* timeLimitItemManager, engine::Random& random,
                                               const SkinLists& skins = {});

 private:
  Korvi::Currency::CurrencyAssets* _currencies;
  ItemPossessionChecker* _itemPossessionChecker;
  TimeLimitItemManager* _timeLimitItemManager;
  engine::Random* _random;
  std::string _file;
  std::unique_ptr<LootBox> _lootBox;
};

}  // namespace zolt

/*
 * Turns the loot content file into a ready loot box. LoadSelf reads the content, makes the box
 * under the name found there, has BuildTable fill a table and hands that to the box. BuildTable
 * wraps each listed prize as a CurrencyLoot.
 */
#include "features/loot/LootBoxLoader.h"

#include "features/loot/CurrencyLoot.h"

namespace zolt {

engine::Task<> LootBoxLoader::LoadSelf() {
  const LootTableContent content = LootTableContent::Load(
      [this](const std::string& name) { return _currencies->Find(name); }, _file);
  auto box = std::make_unique<LootBox>(content.boxName);
  // BuildTable passes the box on to the lucky bonus table, so the box has to exist before its own
  // table does. Moving the unique_ptr afterwards leaves the box at the same address.
  box->Initialize(BuildTable(content, *box, _currencies->Manager(), _itemPossessionChecker, _timeLimitItemManager,
                             *_random, skinLists));
  // Stored last, so Box() does not hand out a box that is still without its table or saved round.
  _lootBox = std::move(box);
  co_return;
}

std::unique_ptr<LootTable> LootBoxLoader::BuildTable(const LootTableContent& content, LootBox& box,
                                                     Korvi::Currency::ICurrencyManager& currencyManager,
                                                     ItemPossessionChecker* itemPossessionChecker,
                                                     TimeLimitItemManager* timeLimitItemManager,
                                                     engine::Random& random, const SkinLists& skins) {
  using Prize = LuckyBonusLootTable_Zolt::Prize;
  auto lucky = std::make_unique<LuckyBonusLootTable_Zolt>(
      box, itemPossessionChecker, timeLimitItemManager,
      Prize{content.coin, content.luckyCoin, content.coin->currencyImage},
      Prize{content.diamond, content.luckyDiamond, content.diamond->currencyImage}, currencyManager, random);
  lucky->SetSkinItems(skins.level1Blocks, skins.level2Blocks, skins.level3Blocks, skins.level1Themes,
                      skins.level2Themes, skins.level3Themes);
  auto table = std::make_unique<LootTable>(std::move(lucky), random);

  auto make = [&](const LootTableContent::Prize& p) {
    // CurrencyLoot keeps a pointer to the type, so this stays a reference: a local copy would be
    // gone when the lambda returns.
    const Korvi::Currency::CurrencyType& type = content.CurrencyOf(p.kind);
    return std::make_shared<CurrencyLoot>(p.amount, type, currencyManager, type.currencyImage);
  };
  // The position in the content is the group number; AddLoot clamps it, so a fourth group would
  // join group 2.
  for (size_t g = 0; g < content.groups.size(); ++g)
    for (const auto& p : content.groups[g]) table->AddLoot(make(p), static_cast<int>(g));
  // A round listed here skips the group draw in GetLoots but can still gain the lucky bonus.
  for (const auto& [round, prizes] : content.presets) {
    LootList loots;
    for (const auto& p : prizes) loots.push_back(make(p));
    table->AddPreset(round, std::move(loots));
  }
  return table;
}

}  // namespace zolt

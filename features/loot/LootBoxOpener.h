#pragma once
#include <utility>

#include "engine/async/Task.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace Korvi::Currency {
class CurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace zolt {

class LootBox;

// Follows the key balance against the next box's price and keeps the new-content
// mark "lootbox" set while the keys suffice. The entry point for opening a box.
class LootBoxOpener : public engine::Component {
 public:
  static constexpr const char* kDirtyMarkId = "lootbox";

  // Scene data.
  LootBox* _lootBox = nullptr;
  const Korvi::Currency::ICurrencyType* _key = nullptr;
  Korvi::Currency::CurrencyManager* _currencyManager = nullptr;
  const Korvi::Currency::ICurrencyType* _coin = nullptr;     // not read yet
  const Korvi::Currency::ICurrencyType* _diamond = nullptr;  // not read yet

  // The keys held reach the price of the next box (false while a part is missing).
  bool HaveEnoughKey() const;
  int GetKeyRequirement(int offset) const;
  // Answers (1, 1) at once: opening spends no keys and opens nothing yet, as no
  // prize is handed out anywhere.
  engine::Task<std::pair<int, int>> OpenLootBox();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SyncMark() const;

  // Ends with the component, so a destroyed opener is never called back.
  engine::Subscription _amountUpdated;
};

}  // namespace zolt

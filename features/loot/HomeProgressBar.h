#pragma once
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

class ProgressBarUI;

namespace engine {
class Button;
}

namespace Korvi::Currency {
class CurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace zolt {

class HomeLootBoxOpenButton;
class LootBox;
class LootBoxOpener;

// The home screen's bar of keys held against the next box's price, with the box
// button beside it. Synced when enabled and after an opening attempt only: keys
// gained while it is shown move the "lootbox" mark, not the bar.
class HomeProgressBar : public engine::Component {
 public:
  // Scene data.
  LootBox* _lootBox = nullptr;
  const Korvi::Currency::ICurrencyType* _key = nullptr;
  Korvi::Currency::CurrencyManager* _currencyManager = nullptr;
  ProgressBarUI* _homeProgressBar = nullptr;
  HomeLootBoxOpenButton* _homeLootBoxOpenButton = nullptr;
  LootBoxOpener* _lootBoxOpener = nullptr;
  engine::Button* _lootBoxOpenButton = nullptr;

  void SyncProgressBar();
  // Nothing happens while the keys fall short.
  engine::Task<> OpenLootBox();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ComponentRef<engine::Button> _boundButton;
  int _clickListener = 0;
};

}  // namespace zolt

#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

namespace engine {
class Button;
}

namespace Korvi::Currency {
class CurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace zolt {

class LootBoxOpener;

// Debug: a button that asks the opener to open a box, keys or not.
class LootBoxOpenSimulator : public engine::Component {
 public:
  // Scene data.
  engine::Button* _openButton = nullptr;
  LootBoxOpener* _lootBoxOpener = nullptr;
  const Korvi::Currency::ICurrencyType* _key = nullptr;       // not read
  Korvi::Currency::CurrencyManager* _currencyManager = nullptr;  // not read

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ComponentRef<engine::Button> _boundButton;
  int _clickListener = 0;
};

}  // namespace zolt

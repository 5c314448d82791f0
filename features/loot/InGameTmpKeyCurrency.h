#pragma once
#include "engine/scene/Component.h"

class CounterText;
class CurrencyUi;

namespace zolt {

class LootBox;

// The key counter of the game screen: keys held out of the next box's price.
class InGameTmpKeyCurrency : public engine::Component {
 public:
  // Scene data.
  CurrencyUi* _currencyUi = nullptr;
  CounterText* _counterText = nullptr;
  LootBox* _lootBox = nullptr;

 protected:
  void OnEnable() override;
};

}  // namespace zolt

#pragma once
#include "engine/scene/Component.h"

namespace Korvi::Currency {
class ICurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency
namespace Korvi::ItemSystem {
class IInventory;
class IItem;
}  // namespace Korvi::ItemSystem

namespace zolt {

class ScoreController;

// Grants for testing; a negative action id keeps them out of the analytics.
class CurrencyGainer : public engine::Component {
 public:
  Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
  const Korvi::Currency::ICurrencyType* currencyType = nullptr;
  int amount = 500;
  void Gain();
};

class GetItem : public engine::Component {
 public:
  Korvi::ItemSystem::IInventory* inventory = nullptr;
  const Korvi::ItemSystem::IItem* item = nullptr;
  int amount = 1;
  void Obtain();
};

class GetScore : public engine::Component {
 public:
  ScoreController* scoreController = nullptr;
  void GainScore(int value);
};

}  // namespace zolt

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/reactive/Event.h"

namespace Korvi::Currency {
class CurrencyType;
}
namespace Korvi::ShopSystem {
class Product;
}
namespace engine {
struct Sprite;
}

namespace zolt {

// A currency reward for watching a rewarded ad. The placement is named: the ads
// side resolves it when the ad is shown. Empty: no currency, no placement, 0, 0.
struct CurrencyRewardedAdData {
  const Korvi::Currency::CurrencyType* currencyType = nullptr;
  int32_t adsPlacementId = 0;
  std::string adsPlacement;
  int32_t amount = 0;
  int32_t actionId = 0;
};

// What it takes to get a skin. Callers test the kind and ignore the ones they do
// not handle.
class SkinUnlockCondition {
 public:
  virtual ~SkinUnlockCondition() = default;
  // Part of the rule's shape; nothing raises it.
  engine::Event<> ConditionAccomplished;
};

// Bought in the shop: the product that sells the skin, and the extra coins a
// rewarded ad adds to the player's balance toward it.
class UnlockByPurchase : public SkinUnlockCondition {
 public:
  UnlockByPurchase(std::shared_ptr<Korvi::ShopSystem::Product> product, CurrencyRewardedAdData supplementData)
      : _product(std::move(product)), _supplementData(std::move(supplementData)) {}

  const std::shared_ptr<Korvi::ShopSystem::Product>& Product() const { return _product; }
  const CurrencyRewardedAdData& SupplementData() const { return _supplementData; }

 private:
  std::shared_ptr<Korvi::ShopSystem::Product> _product;
  CurrencyRewardedAdData _supplementData;
};

// A target to reach, shown the way a mission is (description, completion test,
// complete and failed actions, no image). No skin is given one.
class UnlockByTarget : public SkinUnlockCondition {
 public:
  int Target() const { return _target; }
  virtual std::string MissionDescription() const = 0;
  const engine::Sprite* MissionImage() const { return nullptr; }
  // Whether Complete was called.
  bool CheckMissionComplete() const { return _complete; }
  void Complete() { _complete = true; }
  void MissionComplete() const {
    if (_missionComplete) _missionComplete();
  }
  void MissionFailed() const {}

 protected:
  UnlockByTarget(int target, std::function<void()> missionComplete)
      : _target(target), _missionComplete(std::move(missionComplete)) {}

 private:
  int _target;
  std::function<void()> _missionComplete;
  bool _complete = false;
};

class UnlockByLevel : public UnlockByTarget {
 public:
  UnlockByLevel(int target, std::function<void()> missionComplete)
      : UnlockByTarget(target, std::move(missionComplete)) {}
  // "Get Level {0}".
  std::string MissionDescription() const override;
};

class UnlockByScoreAcc : public UnlockByTarget {
 public:
  UnlockByScoreAcc(int target, std::function<void()> missionComplete)
      : UnlockByTarget(target, std::move(missionComplete)) {}
  // "Total Score Over {0:N0}": the target with thousands separators.
  std::string MissionDescription() const override;
};

class UnlockByMission : public SkinUnlockCondition {};

}  // namespace zolt

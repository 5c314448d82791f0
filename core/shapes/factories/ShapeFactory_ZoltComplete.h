#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/environment/IResetWithEnvironment.h"
#include "core/shapes/factories/DealingRule.h"
#include "engine/reactive/Event.h"
#include "framework/save/ISaveable.h"

namespace zolt {

class HighScoreManager;
class IScoreAverageSource;

// What the composite rule dealt, for the debug view.
struct ShapeFactoryPullData {
  std::string factoryName;  // "booster", "normal", "killer" or "semi_killer"
  std::vector<const Shape*> shapes;
  int round = 0;
};

// The composite rule: a booster rule while the board is nearly empty, a killer set
// once per score bucket on a crowded board past the best score, a semi-killer set
// for strong players on a very crowded board, the ordinary rule otherwise.
class ShapeFactory_ZoltComplete : public DealingRule,
                                  public Korvi::Save::ISaveable,
                                  public IResetWithEnvironment {
 public:
  std::shared_ptr<ShapeFactory> _boosterFactory;
  std::shared_ptr<ShapeFactory> _ordinaryFactory;
  std::shared_ptr<ShapeFactory> _killerFactory;
  std::shared_ptr<ShapeFactory> _semiKillerFactory;

  // Without a statistics source of its own the rule reads the registered one.
  const IScoreAverageSource* _statisticsManager = nullptr;
  const HighScoreManager* _highScoreManager = nullptr;

  int _startBoosterTill = 20;
  int _killerSetFrom = 2000;
  int _killerSetRepeat = 500;  // positive
  int _semiKillerSetAverageScore = 2000;
  int _semiKillerSetFrom = 1500;
  int _semiKillerSetRepeat = 500;  // positive
  bool _earlyKillerSet = false;

  static constexpr int kKillerBlocks = 65;
  static constexpr int kSemiKillerBlocks = 70;
  static constexpr int kEarlyKillerBucket = 200;
  static constexpr int kEarlyKillerBelow = 1000;
  static constexpr int kEarlyKillerFrom = 400;

  static engine::Event<const ShapeFactoryPullData&>& OnNewShapesPulled();

  bool KillerInvoked() const { return _killerInvoked; }
  bool SemiKillerInvoked() const { return _semiKillerInvoked; }
  int LastLoadedScore() const { return _lastLoadedScore; }

  std::string Key() const override { return "complete_zolt_factory"; }
  Korvi::Save::SaveDict GetSaveData() override;
  // A record missing one of its keys fails (KeyNotFoundException).
  void Load(const Korvi::Save::SaveDict* data) override;
  void OnEnvironmentReset() override;

  void CollectCandidates(std::vector<const Shape*>& out) const override;

 protected:
  void OnInitialized() override;
  std::vector<const Shape*> Deal(int count) override;

 private:
  bool _killerInvoked = false;
  bool _semiKillerInvoked = false;
  int _lastLoadedScore = 0;
};

}  // namespace zolt

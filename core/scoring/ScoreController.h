#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/ScoreDetail.h"
#include "core/scoring/IScoreGetter.h"
#include "core/scoring/ScoreCalculator.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class HighScoreManager;
class InGameLevelController;
struct PlacingPayload;

// Turns each placement into points: combo and line rules, the level factor, the
// bonus providers' percentages (fractions carried over), the game's score and
// counters, the high-score check, then GetScoreEvent on the bus.
class ScoreController : public engine::Component, public IScoreGetter {
 public:
  // Slot n counts placements that filled n lines; a placement of more lines than
  // the last slot is counted in the last slot.
  static constexpr size_t kLineCounterSlots = 7;
  using LineCounters = std::array<int32_t, kLineCounterSlots>;

  // onPlacingDone: the placing handler's stream of placements (anything with a
  // Subscribe(callback) that returns a subscription). The subscription lives as
  // long as this component.
  template <typename PlacingSource>
  void Initialize(PlacingSource& onPlacingDone, HighScoreManager* highScoreManager,
                  InGameLevelController& levelController) {
    Initialize(highScoreManager, levelController);
    _placingDone = onPlacingDone.Subscribe([this](const PlacingPayload& p) { GetScoreOnShapePlacingDone(p); });
  }
  // Without a placing stream (tests, tools feed placements directly).
  void Initialize(HighScoreManager* highScoreManager, InGameLevelController& levelController);

  void AddScoreBonusProvider(std::shared_ptr<IScoreBonusProvider> provider);
  void GetScoreOnShapePlacingDone(const PlacingPayload& payload);
  int32_t ApplyBonusScore(int32_t score);
  void GainScore(int32_t points);
  void ResetScore();
  void ForceResetScore();
  void SetCurrentScore(int32_t value);
  void SetBlockCleared(int32_t value) { _blockCleared = value; }
  void GetBonusScore(int32_t points);

  const engine::ReactiveProperty<int32_t>& CurrentScore() const override { return _currentScore; }
  int32_t DefaultScore() const override { return _defaultScore; }
  int32_t BlockCleared() const override { return _blockCleared; }
  const std::vector<std::shared_ptr<IScoreBonusProvider>>& ScoreBonusProviders() const override {
    return _scoreBonusProviders;
  }
  const LineCounters& ComboCounter() const { return _lineCounters; }
  float BonusResidue() const { return _bonusResidue; }
  const ScoreCalculator& Calculator() const { return _scoreCalculator; }

  void OnEnvironmentReset() override { ResetScore(); }
  std::string Key() const override { return "score"; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  engine::ReactiveProperty<int32_t> _currentScore{0};
  float _bonusResidue = 0;
  std::vector<std::shared_ptr<IScoreBonusProvider>> _scoreBonusProviders;
  int32_t _defaultScore = 0;
  int32_t _blockCleared = 0;
  LineCounters _lineCounters{};
  ScoreCalculator _scoreCalculator;
  HighScoreManager* _highScoreManager = nullptr;
  InGameLevelController* _inGameLevelController = nullptr;
  engine::Subscription _placingDone;
};

}  // namespace zolt

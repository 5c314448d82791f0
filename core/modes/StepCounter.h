#pragma once
#include <optional>
#include <string>

#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "framework/records/RecordIntProperty.h"

namespace zolt {

class GameOverEvent;
struct PlacingPayload;

// Placements made in the current game, kept in the settings store under
// "step_count_" + the game's serial so that a continued game keeps its count.
class StepCounter : public engine::Component {
 public:
  static constexpr const char* kKeyPrefix = "step_count_";

  // placingDone: the placing handler's stream of placements.
  explicit StepCounter(engine::Observable<PlacingPayload> placingDone) : placingDone_(std::move(placingDone)) {}
  ~StepCounter() override;

  int StepCount() const { return _stepCount ? _stepCount->Value() : 0; }
  // A new game starts from zero (one that replaces an abandoned save included).
  void ResetCount();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Bind();
  void OnGameOver(const GameOverEvent&);

  engine::Observable<PlacingPayload> placingDone_;
  std::optional<Korvi::RecordIntProperty> _stepCount;
  engine::Subscription placingSub_;
  bool subscribed_ = false;
};

}  // namespace zolt

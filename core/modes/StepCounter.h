#pragma once
#include <optional>
#include <string>

#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "framework/records/RecordIntProperty.h"
#include "framework/save/ISaveable.h"

namespace zolt {

class GameOverEvent;
struct PlacingPayload;

// Placements made in the current game, kept in the settings store under
// "step_count_" + the game's serial so that a continued game keeps its count.
// The count is also saved with the game's file: the settings move on with every
// placement while the game is saved only at pause and quit, so after a kill or a
// failed game save the file's count is the one that matches the board.
class StepCounter : public engine::Component, public Korvi::Save::ISaveable {
 public:
  static constexpr const char* kKeyPrefix = "step_count_";
  static constexpr const char* kSaveKey = "step_count";

  // placingDone: the placing handler's stream of placements.
  explicit StepCounter(engine::Observable<PlacingPayload> placingDone) : placingDone_(std::move(placingDone)) {}
  ~StepCounter() override;

  int StepCount() const { return _stepCount ? _stepCount->Value() : 0; }
  // A new game starts from zero (one that replaces an abandoned save included).
  void ResetCount();

  std::string Key() const override { return kSaveKey; }
  Korvi::Save::SaveDict GetSaveData() override;
  // A game file saved before the count was kept in it leaves the settings' count.
  void Load(const Korvi::Save::SaveDict* saveData) override;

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

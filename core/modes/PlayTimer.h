#pragma once
#include "engine/scene/Component.h"
#include "framework/save/ISaveable.h"
#include "framework/time/DateTime.h"

namespace zolt {

class GameOverEvent;

// Seconds played in the current game. The values are static so that readers need
// no reference; a registry reset leaves them alone.
class PlayTimer : public engine::Component, public Korvi::Save::ISaveable {
 public:
  static constexpr const char* kSaveKey = "play_timer";

  static float Timer;
  static Korvi::DateTime StartTime;

  ~PlayTimer() override;

  // Registers the timer, listens for game overs and notes the start time.
  void Initialize();

  std::string Key() const override { return kSaveKey; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void OnGameOver(const GameOverEvent&);
  bool subscribed_ = false;
};

}  // namespace zolt

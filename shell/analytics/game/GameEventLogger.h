#pragma once
#include <functional>
#include <string>
#include <utility>

#include "core/events/EconomyEvents.h"
#include "core/events/GameEvents.h"
#include "engine/scene/Component.h"

namespace zolt {

class Equipment;
class HighScoreManager;

// Reports each game: "play_start" when a game starts (not when a saved one is
// continued), "play_end" when it ends and "use_ingame_item" on every item use.
// Subscribes when its scene starts, for the rest of the run.
class GameEventLogger : public engine::Component {
 public:
  ~GameEventLogger() override { OnDestroy(); }
  // The equipment is asked for at each report: the app's is made by a boot step
  // that runs after the loggers are set up.
  using EquipmentSource = std::function<const Equipment*()>;
  void SetParts(EquipmentSource equipment, const HighScoreManager* highScoreManager) {
    _equipment = std::move(equipment);
    _highScoreManager = highScoreManager;
  }

  static std::pair<int, std::string> GetModeIdAndName(GameMode mode);

  void LogPlayStart(const GameStartEvent& e);
  void LogPlayEnd(const GameOverEvent& e);
  void LogUseItem(const UseItemEvent& e);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::string SkinEventId() const;

  EquipmentSource _equipment;
  const HighScoreManager* _highScoreManager = nullptr;
  bool _subscribed = false;
};

}  // namespace zolt

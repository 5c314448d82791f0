#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace zolt {

// Seconds of app use across runs, and the start time of the current game.
class GameContextData : public engine::Component {
 public:
  static constexpr const char* kTsKey = "log_data_ts";
  static constexpr const char* kStartDateKey = "EventLogData.StartDate";

  GameContextData();

  static float Ts();
  static void RecordStartDate();
  // The stored start time, or now when none is stored.
  static std::string StartDate();
  static std::string GetCurrentDate();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 protected:
  void Update() override;

 private:
  static void StoreTs();
};

}  // namespace zolt

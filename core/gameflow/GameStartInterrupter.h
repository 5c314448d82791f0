#pragma once
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "framework/records/RecordStringProperty.h"

namespace zolt {

class InGameConfig;

// Before a game opens, a player who is offline and still has ads is asked to
// support the game ("ads_support_us"), at most once every ten minutes: without a
// network no ad can pay for the game. One instance, on the app's persistent scene.
class GameStartInterrupter : public engine::Component {
 public:
  static constexpr const char* kPopupId = "ads_support_us";
  static constexpr const char* kLastRequestKey = "last_support_request_time";
  static constexpr const char* kTitleKey = "ads_support_us_title";
  static constexpr const char* kMessageKey = "ads_support_us_message";
  static constexpr int kIntervalSeconds = 10 * 60;
  static constexpr int kAfterCloseMs = 300;

  // The config gives the no-ads state; without one, ads count as not removed.
  explicit GameStartInterrupter(InGameConfig* inGameConfig);
  ~GameStartInterrupter() override;

  // Ends at once unless the popup is due; then after its close and 300 ms.
  engine::Task<> Interrupt();
  // The running app's interrupter's, or nothing when there is none.
  static engine::Task<> InterruptCurrent();

 private:
  bool Due() const;

  InGameConfig* _inGameConfig;
  Korvi::RecordStringProperty _lastRequestTime;
};

}  // namespace zolt

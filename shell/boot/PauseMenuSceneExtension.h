#pragma once
#include "core/scene/GameSceneExtension.h"
#include "shell_base/ads/AdsPlacement.h"

namespace zolt {

class AdsManager;
class InGameConfig;

// Every game scene's pause button (top right of the HUD), its pause menu and the
// quit tracker.
class PauseMenuSceneExtension : public IGameSceneExtension {
 public:
  static const AdsPlacement kRestartPlacement;
  static constexpr const char* kPauseButtonName = "PauseButton";

  // Either may be null: restarts then go without an ad.
  PauseMenuSceneExtension(const InGameConfig* inGameConfig, AdsManager* adsManager)
      : inGameConfig_(inGameConfig), adsManager_(adsManager) {}

  void Build(GameSceneContext& context) override;

 private:
  const InGameConfig* inGameConfig_;
  AdsManager* adsManager_;
};

}  // namespace zolt

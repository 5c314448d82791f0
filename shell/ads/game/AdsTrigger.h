#pragma once
#include "engine/scene/Component.h"

namespace zolt {

class AdsManager;
class GameStartEvent;
class GameCloseEvent;

// Puts the banner up while a game runs; the first game after installation has none.
class AdsTrigger : public engine::Component {
 public:
  static constexpr const char* kBannerPlacement = "ba";

  void SetAdsManager(AdsManager* adsManager) { _adsManager = adsManager; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGameStart(const GameStartEvent& e);
  void OnGameClose(const GameCloseEvent& e);

  AdsManager* _adsManager = nullptr;
};

}  // namespace zolt

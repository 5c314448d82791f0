#pragma once
#include "core/scene/GameSceneExtension.h"
#include "shell_base/ads/AdsPlacement.h"

namespace zolt {

class AdsManager;
class GameOverFooterUI;
class NormalGameOverUI;
class NumberGameOverUI;

// The result screens of the game scenes: the Normal one (also for Timer games)
// with its coin footer, and the target-score one. Each is a panel on the game
// screen's canvas that the game-over state plays in place of the HUD's notice.
class ResultScreens : public IGameSceneExtension {
 public:
  // ads may be null: no interstitial and no double-coin offer can play.
  explicit ResultScreens(AdsManager* ads) : ads_(ads) {}

  void Build(GameSceneContext& context) override;

  // The screens built on a game canvas; null where the mode has none.
  static NormalGameOverUI* BuildNormal(engine::GameObject& canvas, AdsManager* ads);
  static NumberGameOverUI* BuildNumber(engine::GameObject& canvas, AdsManager* ads);

  static constexpr const char* kCoinsCaptionKey = "result_coins_won";
  static constexpr float kPanelWidth = 920;
  static constexpr float kBonusRowHeight = 72;

  static const AdsPlacement kResultInterstitial;
  static const AdsPlacement kDoubleCoin;
  // Shown before a restart from the result screen.
  static const AdsPlacement kRestartInterstitial;

 private:
  AdsManager* ads_;
};

}  // namespace zolt

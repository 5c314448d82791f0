/*
 * Moves a result screen in front of its siblings, starts its sequence and holds the running task,
 * and lets the play count decide whether an ad is requested.
 */
#include "core/result/GameOverUI.h"

#include "core/records/PlayCounter.h"
#include "core/records/RemoteConfigFetcher.h"
#include "engine/scene/Transform.h"
#include "shell_base/ads/AdsManager.h"

namespace zolt {

engine::Event<GameOverUI::GameOverState>& GameOverUI::ScoreShown() {
  static engine::Event<GameOverState> e;
  return e;
}

void GameOverUI::PlayGameOverUI() {
  transform().SetAsLastSibling();
  sequence_ = Play();
}

engine::Task<> GameOverUI::ShowInterstitialAd() {
  if (!_adsManager) co_return;
  // With interstitial_from at 3, play 3 returns here and play 4 goes on.
  if (PlayCounter::PlayCount().Value() < RemoteConfigFetcher::GetIntValue("interstitial_from") + 1) co_return;
  co_await _adsManager->ShowInterstitial(_adsPlacement);
}

}  // namespace zolt

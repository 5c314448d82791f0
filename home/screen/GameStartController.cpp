/*
 * Starts games from the home side, showing an interstitial first when one applies. StartGameAsync
 * asks PlacementFor for the placement, waits for the ad and only then raises OnStartGame;
 * StartGame runs the same task without waiting for it.
 */
#include "home/screen/GameStartController.h"

#include "core/gameflow/GameTemplate.h"
#include "core/records/InGameConfig.h"
#include "shell_base/ads/AdsManager.h"

namespace zolt {

const AdsPlacement GameStartController::kInterstitialChallengePlay{2101, "challenge_play"};
const AdsPlacement GameStartController::kInterstitialNewGame{2102, "new_game"};

// The task holds the template's address, not a copy, so the template has to stay alive until the
// ad is over.
void GameStartController::StartGame(const GameTemplate& gameTemplate, bool newGame) {
  StartGameAsync(&gameTemplate, newGame).Forget();
}

// Null for the other modes, which then start without an ad even while ads are enabled.
const AdsPlacement* GameStartController::PlacementFor(const GameTemplate& gameTemplate) const {
  if (gameTemplate.gameMode == GameMode::Number) return &kInterstitialChallengePlay;
  if (gameTemplate.gameMode == GameMode::Normal) return &kInterstitialNewGame;
  return nullptr;
}

engine::Task<> GameStartController::StartGameAsync(const GameTemplate* gameTemplate, bool newGame) {
  if (_adsManager && _inGameConfig && _inGameConfig->AdsEnabled()) {
    // The result does not matter: a missing or cancelled ad still starts the game.
    if (const AdsPlacement* placement = PlacementFor(*gameTemplate))
      (void)co_await _adsManager->ShowInterstitial(placement);
  }
  if (OnStartGame.HasSubscribers()) OnStartGame.Invoke(*gameTemplate, newGame);
}

}  // namespace zolt

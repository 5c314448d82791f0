/*
 * Shows the game-over notice, or hands over to a result screen, and binds the score displays once
 * a game is loaded. The game-over event only records whether the game was cleared; PlayGameOverUI
 * reads that later, and the next game start resets it.
 */
#include "core/scene/NormalGameHud.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/scene/GameHudDisplays.h"
#include "core/scoring/ScoreController.h"
#include "engine/text/LocalizedText.h"

namespace zolt {

// The subscriptions hold this object, so they must be gone before it is. The subscribed_ flag
// makes a second OnDestroy harmless.
NormalGameHud::~NormalGameHud() { OnDestroy(); }

void NormalGameHud::Awake() {
  if (subscribed_) return;
  EventBroadcaster::Subscribe<GameStartEvent>(this, &NormalGameHud::OnGameStart);
  EventBroadcaster::Subscribe<GameOverEvent>(this, &NormalGameHud::OnGameOver);
  subscribed_ = true;
}

void NormalGameHud::OnDestroy() {
  if (!subscribed_) return;
  EventBroadcaster::Unsubscribe<GameStartEvent>(this, &NormalGameHud::OnGameStart);
  EventBroadcaster::Unsubscribe<GameOverEvent>(this, &NormalGameHud::OnGameOver);
  subscribed_ = false;
}

void NormalGameHud::Initialize(ScoreController& score, InGameLevelController& level) {
  score_ = &score;
  if (displays_) displays_->InitializeWithHighScore(score, level, highScores_);
}

// Must arrive before PlayGameOverUI, which picks the notice's text by this flag.
void NormalGameHud::OnGameOver(const GameOverEvent& e) { cleared_ = e.Payload.Clear(); }

void NormalGameHud::PlayGameOverUI() {
  gameOverShown_ = true;
  if (resultScreen_) {
    resultScreen_->PlayGameOverUI();
    return;
  }
  // Without a bound score the notice shows 0.
  noticeText_.Set(cleared_ ? kClearKey : kGameOverKey, score_ ? score_->CurrentScore().Value() : 0);
}

void NormalGameHud::HideGameOverUI() {
  gameOverShown_ = false;
  cleared_ = false;
  noticeText_.Clear();
}

}  // namespace zolt

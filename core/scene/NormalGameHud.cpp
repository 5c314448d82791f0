#include "core/scene/NormalGameHud.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "engine/text/LocalizedText.h"

namespace zolt {

NormalGameHud::~NormalGameHud() { OnDestroy(); }

void NormalGameHud::Awake() {
  if (subscribed_) return;
  EventBroadcaster::Subscribe<GameStartEvent>(this, &NormalGameHud::OnGameStart);
  subscribed_ = true;
}

void NormalGameHud::OnDestroy() {
  if (!subscribed_) return;
  EventBroadcaster::Unsubscribe<GameStartEvent>(this, &NormalGameHud::OnGameStart);
  subscribed_ = false;
}

void NormalGameHud::Initialize(ScoreController& score, InGameLevelController& level) {
  score_ = &score;
  level_ = &level;
  shownScore_ = shownLevel_ = -1;
}

void NormalGameHud::LateUpdate() {
  if (!score_) return;
  const int s = score_->CurrentScore().Value();
  const int l = level_->Level;
  if (s == shownScore_ && l == shownLevel_) return;
  shownScore_ = s;
  shownLevel_ = l;
  scoreText_.Set(kScoreKey, s, l);
}

void NormalGameHud::PlayGameOverUI() {
  gameOverShown_ = true;
  noticeText_.Set(kGameOverKey, score_ ? score_->CurrentScore().Value() : 0);
}

void NormalGameHud::HideGameOverUI() {
  gameOverShown_ = false;
  noticeText_.Clear();
}

}  // namespace zolt

#include "core/scene/NormalGameHud.h"

#include <fmt/format.h>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "engine/ui/Text.h"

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
  scoreText_.SetText(fmt::format("{0}    Lv {1}", s, l));
}

void NormalGameHud::PlayGameOverUI() {
  gameOverShown_ = true;
  noticeText_.SetText(fmt::format("GAME OVER\n{0}", score_ ? score_->CurrentScore().Value() : 0));
}

void NormalGameHud::HideGameOverUI() {
  gameOverShown_ = false;
  noticeText_.SetText("");
}

}  // namespace zolt

/*
 * Runs a countdown that ends the game when it passes zero. The level counts dealt sets and sets
 * the limit, and one flag, _timeout, says whether time stands still. Deals, the start of play, the
 * game's end, revives and used items all arrive as events that change the level or that flag, and
 * Update spends the time between them.
 */
#include "core/gameflow/GameOverTimer.h"

#include <algorithm>

#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/gameflow/GameLoader.h"
#include "core/modes/IGamePlayPipeline.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/core/Time.h"

namespace zolt {

GameOverTimer::~GameOverTimer() { OnDestroy(); }

void GameOverTimer::Initialize(InGameLevelController& levelController, ShapeObjectPanel& tray,
                               IGamePlayPipeline& pipeline) {
  _inGameLevelController = &levelController;
  _shapeObjectPanel = &tray;
  _gamePlayPipeline = &pipeline;
  newShapes_ = tray.OnNewShapesLoaded().Subscribe([this](const engine::Unit&) { IncreaseTimerLevel(); });
  _timerLevel = 0;
  SetTimerValue();
  _timeout = true;
  startPlay_ = GameLoader::OnStartPlay().Subscribe([this] {
    _timeout = false;
    gameOver_ = false;
  });
  if (GameEnvironment* env = GameEnvironment::Get(*this)) env->Register(*this);
  // The broadcaster subscriptions are made once even if Initialize runs again; OnDestroy clears
  // the flag, so they are also removed only once when the destructor calls it a second time.
  if (!subscribed_) {
    EventBroadcaster::Subscribe<GameOverEvent>(this, &GameOverTimer::OnGameOver);
    EventBroadcaster::Subscribe<ReviveEvent>(this, &GameOverTimer::OnRevive);
    EventBroadcaster::Subscribe<PlayerActInGame>(this, &GameOverTimer::OnPlayerAct);
    subscribed_ = true;
  }
}

void GameOverTimer::SetTimerValue() {
  // Level 0 gives 10 s, level 25 gives 7.5 s and level 70 reaches 3 s; from there the clamp holds
  // the limit however many sets follow.
  _timer = std::clamp(kMaxSeconds - static_cast<float>(_timerLevel) / 10.0f, kMinSeconds, kMaxSeconds);
}

void GameOverTimer::ResetTimer() {
  _timerLevel = 0;
  SetTimerValue();
}

void GameOverTimer::IncreaseTimerLevel() {
  ++_timerLevel;
  SetTimerValue();
}

void GameOverTimer::OnPlayerAct(const PlayerActInGame& e) {
  if (e.type == PlayerActInGame::Type::UseItem) ResumeAfterRescue();
}

void GameOverTimer::ResumeAfterRescue() {
  // An item used while the clock runs must not refill it. Once GameOverEvent has come, no rescue
  // restarts the clock; the next OnStartPlay does.
  if (!_timeout || gameOver_) return;
  // A game saved from its timeout plays on with a fresh limit for the set in hand.
  SetTimerValue();
  _timeout = false;
}

void GameOverTimer::Update() {
  if (_timeout) return;
  _timer -= engine::Time::deltaTime();
  if (_timer < 0) {
    // Set before the call, so the next frame returns early and the game is forced over once per
    // timeout.
    _timeout = true;
    if (_gamePlayPipeline) _gamePlayPipeline->ForceGameOver();
  }
}

void GameOverTimer::OnDestroy() {
  newShapes_.Dispose();
  startPlay_.Dispose();
  if (!subscribed_) return;
  EventBroadcaster::Unsubscribe<GameOverEvent>(this, &GameOverTimer::OnGameOver);
  EventBroadcaster::Unsubscribe<ReviveEvent>(this, &GameOverTimer::OnRevive);
  EventBroadcaster::Unsubscribe<PlayerActInGame>(this, &GameOverTimer::OnPlayerAct);
  subscribed_ = false;
}

}  // namespace zolt

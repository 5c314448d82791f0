/*
 * Fakes a finished game in debug mode: the trigger credits blocks and coins, raises the counters,
 * broadcasts a game over and shows the home screen. The simulating flag refuses further triggers
 * until the interrupt event clears it. Outside debug mode the object is destroyed in Awake.
 */
#include "shell/debug/GameOverSimulator.h"

#include "core/environment/GameContextData.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameCompletePayload.h"
#include "core/events/GameEvents.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/PlayCounter.h"
#include "core/records/RankManager.h"
#include "engine/core/Engine.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/ui/frame/UIFrame.h"

namespace zolt {

void GameOverSimulator::Awake() {
  if (DebugModeSettings::IsDebugMode()) return;
  if (engine::Engine* e = engine::Engine::Current()) e->Destroy(gameObject());
}

void GameOverSimulator::Start() {
  if (interruptingDone) _done = interruptingDone->Subscribe([this] { simulating = false; });
}

void GameOverSimulator::Update() {
  engine::Engine* e = engine::Engine::Current();
  // The destruction asked for in Awake may still be pending here, and the trigger must not work
  // meanwhile.
  if (!e || gameObject().IsPendingDestroy()) return;
  const engine::Input& input = e->input();
  if (input.GetKeyDown(kTriggerKey) || input.touchCount() > kTriggerTouches) Simulate();
}

void GameOverSimulator::Simulate() {
  if (simulating) return;
  // Set before the calls below, so that an end-of-pass event raised during them is not
  // overwritten.
  simulating = true;
  RemovedBlocksSumResult rank;
  if (rankManager) rank = rankManager->SumBlocksRemoved(kBlocks);
  if (currencyManager && coin) currencyManager->Gain(*coin, kCoins, -1, 0);
  PlayCounter::IncreaseGameOverCount();
  // The made-up game starts and ends now: its end is not dated from the last real
  // game's start.
  GameContextData::RecordStartDate();

  GameCompletePayload p;
  p.gameMode = GameMode::Normal;
  p.templateIdx = 0;
  p.score = kScore;
  p.defaultScore = kScore;
  p.level = 10;
  p.coin = kCoins;
  p.setCount = 0;
  p.setSizeSum = 15;
  // The game over count already includes this game; the play count does not, as it is raised only
  // after the broadcast.
  p.playCount = PlayCounter::PlayCount().Value();
  p.gameOverCount = PlayCounter::GameOverCount();
  p.playTime = 0;
  p.Ts = GameContextData::Ts();
  p.clear = 0;
  p.type = GameOverType::NORMAL;
  p.blockCleared = kBlocks;
  p.rankResult = rank;
  p.rerollCount = 1;
  p.rotationCount = 1;
  p.bonusPercentDatas.emplace();
  EventBroadcaster::Broadcast(GameOverEvent::Build(p));

  PlayCounter::IncreasePlayCount();
  if (UIFrame* frame = uiFrame.get()) frame->ShowScreen(kHomeScreenId);
}

}  // namespace zolt

/*
 * Settles a finished or restarted Normal game into one GameCompletePayload and sends it out.
 * Handle reads the final numbers, pays the coins, collects what the registered sources report and
 * fills the record, then updates the score totals, raises the completion events and clears the
 * save. HandleRestartOver broadcasts a smaller record for a game given up by restarting.
 * Initialize must run before either, since both go through the pointers it stores. The coin amount
 * kept by Handle is what ClaimDoubleCoin later pays again.
 */
#include "core/gameflow/NormalGameOverHandler.h"

#include <deque>
#include <memory>

#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/gameflow/CoinVendor.h"
#include "core/gameflow/GamePayloadBuilder.h"
#include "core/gameflow/GameResultSources.h"
#include "core/gameflow/GameLoader.h"
#include "core/gameflow/GameStarter.h"
#include "core/gameflow/InGameQuitController.h"
#include "core/modes/StepCounter.h"
#include "core/records/HighScoreManager.h"
#include "core/records/PlayCounter.h"
#include "core/records/RankManager.h"
#include "core/records/ScoreAccumulator.h"
#include "core/scoring/ComboCounter.h"
#include "core/scoring/IScoreBonusProvider.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "engine/core/Log.h"
#include "framework/economy/currency/ICurrencyManager.h"

namespace zolt {

// The event is a function-local static, so all handler instances share it and a listener can
// subscribe before any handler exists.
engine::Event<int>& NormalGameOverHandler::OnGetLevel() {
  static engine::Event<int> e;
  return e;
}

void NormalGameOverHandler::Initialize(ScoreController& scoreController, InGameLevelController& levelController,
                                       HighScoreManager* highScoreManager, ShapeObjectPanel& shapeObjectPanel) {
  _scoreController = &scoreController;
  _levelController = &levelController;
  _highScoreManager = highScoreManager;
  _shapeObjectPanel = &shapeObjectPanel;
  _environment = GameEnvironment::Get(*this);
  // Without an environment the handler carries on unregistered: clearing the save is skipped and
  // RestartGame ends after raising its event.
  if (_environment)
    _environment->Register<GameOverHandler>(*this);
  else
    engine::Log::Error("NormalGameOverHandler :: no GameEnvironment above the handler");
}

// Holds what both endings share; the callers then overwrite the fields that differ. Clear is 1 for
// finished and restarted games alike, as this handler has no target to compare with.
GameCompletePayload NormalGameOverHandler::BasePayload() const {
  GamePayloadBuilder b;
  b.score = _scoreController;
  b.level = _levelController;
  b.tray = _shapeObjectPanel;
  b.stepCounter = scene_.stepCounter;
  b.comboCounter = scene_.comboCounter;
  GameCompletePayload p = b.Build();
  p.clear = 1;
  p.revived = Revived();
  return p;
}

bool NormalGameOverHandler::Revived() const {
  if (!scene_.hasReviveHandler) return false;
  const IReviveStateSource* revive = GameResultSources::Revive(_environment);
  return revive && revive->Revived();
}

void NormalGameOverHandler::Handle() {
  // Read once up front, so that the coins, the record and the high score work from the same
  // values.
  const int score = _scoreController->CurrentScore().Value();
  const int defaultScore = _scoreController->DefaultScore();
  const int level = _levelController->Level;

  // Keeps its default value when the scene has no rank manager.
  RemovedBlocksSumResult rank;
  if (scene_.rankManager) rank = scene_.rankManager->SumBlocksRemoved(static_cast<uint32_t>(_scoreController->BlockCleared()));

  // Kept in a member because ClaimDoubleCoin pays the same amount again later. The mode is fixed
  // to Normal, so a Timer game settled here is priced the same way.
  _currentCoin = CoinVendor::Get().SetLevel(level).SetMode(GameMode::Normal).Result();
  if (scene_.currencyManager && scene_.coin)
    scene_.currencyManager->Gain(*scene_.coin, _currentCoin, kPlayActionId, 0);

  std::deque<std::shared_ptr<IMission>> missions;
  if (IMissionCompletionSource* source = GameResultSources::Missions(_environment))
    missions = source->CheckAndGetCompletedMissions();

  PlayCounter::IncreaseGameOverCount();

  GameCompletePayload payload = BasePayload();
  payload.score = score;
  payload.defaultScore = defaultScore;
  payload.level = level;
  payload.coin = _currentCoin;
  payload.missionsCompleted = std::move(missions);
  // As they stand now: the record below does not change them.
  payload.dailyBestBroken = _highScoreManager && _highScoreManager->DailyHighScoreBroken();
  payload.globalBestBroken = _highScoreManager && _highScoreManager->GlobalHighScoreBroken();
  payload.type = GameOverType::NORMAL;
  payload.rankResult = rank;
  if (const IItemUseCountSource* items = GameResultSources::Items(_environment)) {
    payload.rerollCount = items->RerollCountUsedThisGame();
    payload.rotationCount = items->RotationCountUsedThisGame();
  }
  if (const ICoinBlockCountSource* coinBlocks = GameResultSources::CoinBlocks(_environment)) {
    payload.coinBlockGenerated = coinBlocks->CoinBlockGenerated();
    payload.coinBlockRemoved = coinBlocks->CoinBlockRemoved();
    payload.coinBlockJustRemoved = coinBlocks->CoinBlockJustRemoved();
  }
  // One entry per provider, in the score controller's order; the list is empty without providers.
  std::vector<GameCompletePayload::BonusPercentData> bonuses;
  for (const auto& provider : _scoreController->ScoreBonusProviders())
    bonuses.push_back({provider->Id(), provider->GetScoreBonusPercent()});
  payload.bonusPercentDatas = std::move(bonuses);

  // From here on the record is final. The high score is stored after the best-broken flags were
  // copied into it and before the completion listeners are invoked, so they run with the new score
  // already recorded.
  ScoreAccumulator::AccumulateScore(score);
  OnGetLevel().Invoke(level);
  if (_highScoreManager) _highScoreManager->RecordHighScore(score, defaultScore);
  InvokeOnGameComplete(payload);
  EventBroadcaster::Broadcast(GameOverEvent::Build(payload));
  // Comes after the listeners were invoked, so the save is still in place while they are called.
  if (_environment) _environment->ClearSave();
  PlayCounter::IncreasePlayCount();
}

// A restart pays nothing, checks no missions, records no high score and does not raise the
// game-over count or call InvokeOnGameComplete. Listeners of the broadcast recognise it by the
// RESTART type. It still counts as a play.
void NormalGameOverHandler::HandleRestartOver() {
  GameCompletePayload payload = BasePayload();
  payload.coin = 0;
  payload.type = GameOverType::RESTART;
  EventBroadcaster::Broadcast(GameOverEvent::Build(payload));
  PlayCounter::IncreasePlayCount();
  if (_environment) _environment->ClearSave();
}

// Binding to the lifetime token comes first, because the later steps use members after waiting. A
// play count of 1 goes straight to OnRestartGame, while 2 or more waits for the interstitial. The
// loader's restart is last, so OnRestartGame is raised before it begins.
engine::Task<> NormalGameOverHandler::RestartGame() {
  co_await engine::BindTo(LifetimeToken());
  // The first play after installing restarts without an ad.
  if (PlayCounter::PlayCount().Value() >= 2) co_await ShowRestartInterstitial();
  OnRestartGame.Invoke();
  if (!_environment) co_return;
  co_await _environment->Get<GameLoader>().RestartFromGameOver();
}

void NormalGameOverHandler::ReturnToHome() {
  if (scene_.inGameQuitController) scene_.inGameQuitController->OnGameDone.Invoke();
}

// Pays the amount from Handle a second time under its own action id: after 30 coins, another 30
// makes 60 in total. The return value is the extra 30, not the total, and it is 0 before Handle
// has run.
int NormalGameOverHandler::ClaimDoubleCoin() {
  if (scene_.currencyManager && scene_.coin)
    scene_.currencyManager->Gain(*scene_.coin, _currentCoin, kDoubleCoinActionId, 0);
  return _currentCoin;
}

}  // namespace zolt

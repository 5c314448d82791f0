#include "core/gameflow/NormalGameOverHandler.h"

#include <deque>
#include <memory>

#include "core/environment/GameContextData.h"
#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/gameflow/CoinVendor.h"
#include "core/gameflow/GameLoader.h"
#include "core/gameflow/GameStarter.h"
#include "core/gameflow/IReviveStatus.h"
#include "core/gameflow/InGameQuitController.h"
#include "core/modes/PlayTimer.h"
#include "core/modes/StepCounter.h"
#include "core/records/HighScoreManager.h"
#include "core/records/PlayCounter.h"
#include "core/records/RankManager.h"
#include "core/records/ScoreAccumulator.h"
#include "core/scoring/ComboCounter.h"
#include "core/scoring/IScoreBonusProvider.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/core/Log.h"
#include "framework/economy/currency/ICurrencyManager.h"

namespace zolt {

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
  if (_environment)
    _environment->Register<GameOverHandler>(*this);
  else
    engine::Log::Error("NormalGameOverHandler :: no GameEnvironment above the handler");
}

GameCompletePayload NormalGameOverHandler::BasePayload() const {
  GameCompletePayload p;
  p.gameMode = GameStarter::GameMode();
  p.templateIdx = GameStarter::TemplateIdx();
  p.score = _scoreController->CurrentScore().Value();
  p.defaultScore = _scoreController->DefaultScore();
  p.level = _levelController->Level;
  p.setCount = _shapeObjectPanel->RoundOfSet();
  p.setSizeSum = _shapeObjectPanel->SetSizeSum;
  p.playCount = PlayCounter::PlayCount().Value();
  p.gameOverCount = PlayCounter::GameOverCount();
  p.playTime = PlayTimer::Timer;
  p.Ts = GameContextData::Ts();
  p.clear = 1;
  // False in a game without a revive.
  p.revived = _environment && _environment->Has<IReviveStatus>() && _environment->Get<IReviveStatus>().Revived();
  p.blockCleared = _scoreController->BlockCleared();
  p.step = scene_.stepCounter ? scene_.stepCounter->StepCount() : 0;
  if (scene_.comboCounter) {
    const ComboCounter::CountingData& d = scene_.comboCounter->Data;
    int* combos[] = {&p.combo_2, &p.combo_3, &p.combo_4, &p.combo_5, &p.combo_6, &p.combo_7, &p.combo_8, &p.combo_9};
    for (int n = 2; n <= 9; ++n) *combos[n - 2] = d.GetCombo(n);
    int* multis[] = {&p.multi_1, &p.multi_2, &p.multi_3, &p.multi_4, &p.multi_5, &p.multi_6};
    for (int n = 1; n <= 6; ++n) *multis[n - 1] = d.GetMulti(n);
  }
  return p;
}

void NormalGameOverHandler::Handle() {
  const int score = _scoreController->CurrentScore().Value();
  const int defaultScore = _scoreController->DefaultScore();
  const int level = _levelController->Level;

  RemovedBlocksSumResult rank;
  if (scene_.rankManager) rank = scene_.rankManager->SumBlocksRemoved(static_cast<uint32_t>(_scoreController->BlockCleared()));

  _currentCoin = CoinVendor::Get().SetLevel(level).SetMode(GameMode::Normal).Result();
  if (scene_.currencyManager && scene_.coin)
    scene_.currencyManager->Gain(*scene_.coin, _currentCoin, kPlayActionId, 0);

  // No mission manager in this game yet: nothing completed.
  std::deque<std::shared_ptr<IMission>> missions;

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
  std::vector<GameCompletePayload::BonusPercentData> bonuses;
  for (const auto& provider : _scoreController->ScoreBonusProviders())
    bonuses.push_back({provider->Id(), provider->GetScoreBonusPercent()});
  payload.bonusPercentDatas = std::move(bonuses);

  ScoreAccumulator::AccumulateScore(score);
  OnGetLevel().Invoke(level);
  if (_highScoreManager) _highScoreManager->RecordHighScore(score, defaultScore);
  InvokeOnGameComplete(payload);
  EventBroadcaster::Broadcast(GameOverEvent::Build(payload));
  if (_environment) _environment->ClearSave();
  PlayCounter::IncreasePlayCount();
}

void NormalGameOverHandler::HandleRestartOver() {
  GameCompletePayload payload = BasePayload();
  payload.coin = 0;
  payload.type = GameOverType::RESTART;
  EventBroadcaster::Broadcast(GameOverEvent::Build(payload));
  PlayCounter::IncreasePlayCount();
  if (_environment) _environment->ClearSave();
}

engine::Task<> NormalGameOverHandler::RestartGame() {
  co_await engine::BindTo(LifetimeToken());
  // The interstitial before a restart belongs to the ads facade, which this game
  // does not have yet.
  OnRestartGame.Invoke();
  if (!_environment) co_return;
  co_await _environment->Get<GameLoader>().RestartFromGameOver();
}

void NormalGameOverHandler::ReturnToHome() {
  if (scene_.inGameQuitController) scene_.inGameQuitController->OnGameDone.Invoke();
}

int NormalGameOverHandler::ClaimDoubleCoin() {
  if (scene_.currencyManager && scene_.coin)
    scene_.currencyManager->Gain(*scene_.coin, _currentCoin, kDoubleCoinActionId, 0);
  return _currentCoin;
}

}  // namespace zolt

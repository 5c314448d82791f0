/*
 * Offers one revive per game when the score is near the best or the item count is above zero.
 * ShouldInterrupt decides, Interrupt shows the popup and waits for it to close, and Revive clears
 * the board and saves. SetSceneParts and Initialize supply the parts; until Initialize has run, no
 * revive is offered. The counter travels through GetSaveData and Load, so a reloaded game
 * remembers a revive already used.
 */
#include "features/revive/ReviveHandler.h"

#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/HighScoreManager.h"
#include "core/records/RemoteConfigFetcher.h"
#include "core/scoring/ScoreController.h"
#include "engine/core/Log.h"
#include "features/items/ItemControllerGroup.h"
#include "features/revive/RevivePopup.h"
#include "framework/time/KorviDateTime.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/UIPopup.h"

namespace zolt {

// Any remote value but 1 turns the revive off.
void ReviveHandler::Awake() { _revive = RemoteConfigFetcher::GetIntValue(kRemoteKey) == 1; }

void ReviveHandler::SetSceneParts(ItemControllerGroup* itemControllerGroup, UIFrame* uiFrame) {
  _itemControllerGroup = itemControllerGroup;
  _uiFrame.Reset(uiFrame);
}

void ReviveHandler::Initialize(GameBoardObject& gameBoardObject, ScoreController& scoreController,
                               RandomMissionController* randomMissionController, HighScoreManager* highScoreManager) {
  _environment = GameEnvironment::Get(*this);
  if (_environment) {
    _environment->Register(*this);
    _environment->Register<IReviveStateSource>(*this);
  } else {
    engine::Log::Error("ReviveHandler :: no GameEnvironment above the handler");
  }
  _gameBoardObject = &gameBoardObject;
  _scoreController = &scoreController;
  _randomMissionController = randomMissionController;
  _highScoreManager = highScoreManager;
}

UIPopup* ReviveHandler::ShownPopup() const { return _revivePopup.get(); }

bool ReviveHandler::ShouldInterrupt() {
  if (!_revive) return false;
  if (_reviveCounter > 0) return false;
  if (!_scoreController || !_highScoreManager) return false;
  const int score = _scoreController->DefaultScore();
  const int best = _highScoreManager->DefaultGlobalHighScore();
  // A score that equals the best is refused too; with a best of 0, so is every score from 0 up.
  if (score >= best) return false;
  // With a best of 10000, a score of 5000 is close enough and 4999 is not, unless the item count
  // is above zero.
  const bool closeToBest = static_cast<float>(best) * 0.5f <= static_cast<float>(score);
  const bool boughtItems = _itemControllerGroup && _itemControllerGroup->TotalItemCount().Value() > 0;
  return closeToBest || boughtItems;
}

UIPropertiesPtr ReviveHandler::BuildPopupProperties() const {
  UIPropertiesPtr bag = UIProperties::Get();
  const int current = _scoreController ? _scoreController->CurrentScore().Value() : 0;
  bag->Set(RevivePopup::kCurrentScore, current);
  if (!_highScoreManager) {
    bag->Set(RevivePopup::kBest, BestType::Best);
    bag->Set(RevivePopup::kBestScore, 0);
    return bag;
  }
  // The daily record comes first: it is shown while unbroken, and once broken the global best
  // takes its place. Only without a daily record does the weekly one get a turn, and only while it
  // is above the current score.
  const int daily = _highScoreManager->DailyHighScore().Value();
  if (daily > HighScoreManager::DEFAULT_HIGHSCORE) {
    if (_highScoreManager->DailyHighScoreBroken()) {
      bag->Set(RevivePopup::kBest, BestType::Best);
      bag->Set(RevivePopup::kBestScore, _highScoreManager->GlobalHighScore().Value());
    } else {
      bag->Set(RevivePopup::kBest, BestType::Daily);
      bag->Set(RevivePopup::kBestScore, daily);
    }
    return bag;
  }
  const int weekly = _highScoreManager->GetWeeklyHighScore(Korvi::KorviDateTime::Today());
  if (current < weekly) {
    bag->Set(RevivePopup::kBest, BestType::Weekly);
    bag->Set(RevivePopup::kBestScore, weekly);
  } else {
    bag->Set(RevivePopup::kBest, BestType::Best);
    bag->Set(RevivePopup::kBestScore, _highScoreManager->GlobalHighScore().Value());
  }
  return bag;
}

engine::Task<bool> ReviveHandler::Interrupt() {
  co_await engine::BindTo(LifetimeToken());
  // Only the member holds the source: when the scene goes while the popup is open,
  // its end releases this frame instead of the two keeping each other alive.
  _waitingPopup = engine::CompletionSource<bool>();
  UIFrame* frame = _uiFrame.get();
  UIPopup* popup = frame ? frame->ShowPopup(RevivePopup::kId, BuildPopupProperties()) : nullptr;
  if (!popup) {
    // Without its popup the offer cannot be answered: the game goes on to the next rescue.
    engine::Log::Error("ReviveHandler :: the popup \"{0}\" cannot be shown; no revive", RevivePopup::kId);
    co_return false;
  }
  _revivePopup.Reset(popup);
  engine::Subscription closed = popup->OnClose.Subscribe([this, popup] {
    engine::CompletionSource<bool> waiting = _waitingPopup;
    // Only the exact text "true" accepts the revive; any other result is a refusal.
    waiting.TrySetResult(popup->Result()->Get<std::string>(RevivePopup::kResult) == "true");
  });
  const bool revive = co_await _waitingPopup;
  closed.Dispose();
  _revivePopup.Reset();
  // A refusal leaves _reviveCounter as it was, so only an accepted revive uses up the one chance.
  if (!revive) co_return false;
  Revive();
  co_return true;
}

void ReviveHandler::Revive() {
  // Raised ahead of the Save at the end, since GetSaveData reads this counter; the cells are
  // cleared before it too, so the save comes after the whole change.
  ++_reviveCounter;
  if (_gameBoardObject) _gameBoardObject->ForceClearAllCells();
  EventBroadcaster::Broadcast(ReviveEvent());
  if (_environment) _environment->Save();
}

Korvi::Save::SaveDict ReviveHandler::GetSaveData() {
  Korvi::Save::SaveDict d;
  d.Set(kCounter, static_cast<int32_t>(_reviveCounter));
  return d;
}

void ReviveHandler::Load(const Korvi::Save::SaveDict* saveData) {
  // No data, or data without the counter, leaves the current value in place.
  if (!saveData) return;
  if (auto c = saveData->GetInt32(kCounter)) _reviveCounter = *c;
}

}  // namespace zolt

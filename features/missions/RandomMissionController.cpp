/*
 * Builds score missions and handles how they end. Initialize subscribes the controller to game
 * opens, starts and game overs; Interrupt passes the date and high-score gates before it equips
 * the running mission's skin or, by chance, builds an offer. An offer ties its target and reward
 * into callbacks that lead to Complete or DeleteMission, which report through the same event. The
 * clear date is written and compared in UTC.
 */
#include "features/missions/RandomMissionController.h"

#include "core/events/EventBroadcaster.h"
#include "core/gameflow/GameStarter.h"
#include "core/records/HighScoreManager.h"
#include "core/scoring/IScoreGetter.h"
#include "framework/time/KorviStd.h"
#include "skin_model/model/Equipment.h"

namespace zolt {

RandomMissionController::RandomMissionController(std::vector<SkinPtr> missionRewards, Equipment& equipment,
                                                 Korvi::ItemSystem::IInventory& inventory,
                                                 MissionManager& missionManager, HighScoreManager& highScoreManager,
                                                 engine::Random& random)
    : _missionRewards(std::move(missionRewards)), _equipment(&equipment), _inventory(&inventory),
      _missionManager(&missionManager), _highScoreManager(&highScoreManager), _random(&random),
      _lastClearDate(kLastClearDateKey, "") {}

RandomMissionController::~RandomMissionController() {
  if (!_subscribed) return;
  EventBroadcaster::Unsubscribe(this, &RandomMissionController::OnGameOver);
  EventBroadcaster::Unsubscribe(this, &RandomMissionController::OnGameStart);
}

void RandomMissionController::Initialize() {
  if (_subscribed) return;
  _subscribed = true;
  _onOpenGame = GameStarter::OnOpenGame().Subscribe([this](const GameOpenPayload& p) { _isNewGame = p.IsNewGame; });
  EventBroadcaster::Subscribe(this, &RandomMissionController::OnGameOver);
  EventBroadcaster::Subscribe(this, &RandomMissionController::OnGameStart);
}

void RandomMissionController::Link(IGamePlayPipeline*, IScoreGetter*) {}

void RandomMissionController::OnGameOver(const GameOverEvent&) { _gamePlayPipeline = nullptr; }

void RandomMissionController::OnGameStart(const GameStartEvent& e) {
  if (e.GameMode == GameMode::Normal && _gamePlayPipeline) _gamePlayPipeline->EnqueueInterrupter(*this);
}

// The chance is drawn only in a new game with no mission running. A best score of exactly 5000
// passes the gate, 4999 does not.
engine::Task<> RandomMissionController::Interrupt() {
  if (HaveClearedMissionToday() || HighScoreLessThan(kMinimumHighScore)) co_return;
  if (_currentMission) {
    // Equipped again each time this point is reached, so a skin changed between games does not
    // stay on during the mission.
    _equipment->EquipItem(kSkinSlot, _currentMission->Reward());
  } else if (_isNewGame && _random->Value() <= CHANCE) {
    OfferRandomMission();
  }
  co_return;
}

bool RandomMissionController::AlreadyHaveEveryRewards() {
  // An unset entry counts as owned: it can never be drawn.
  for (const SkinPtr& skin : _missionRewards)
    if (skin && _inventory->GetStock(*skin) <= 0) return false;
  return true;
}

bool RandomMissionController::HighScoreLessThan(int score) const {
  return _highScoreManager->GlobalHighScore().Value() < score;
}

bool RandomMissionController::HaveClearedMissionToday() const {
  const std::string& text = _lastClearDate.Value();
  if (text.empty()) return false;  // never cleared
  Korvi::DateTime cleared;
  try {
    cleared = Korvi::KorviStd::ParseDateTime(text);
  } catch (const std::exception&) {
    return false;  // a damaged record blocks nothing
  }
  // The whole date: a clear a year ago on the same day is not today.
  const Korvi::DateTime now = Korvi::KorviStd::UtcNow();
  // Days change at midnight UTC: a clear at 23:50 no longer counts twenty minutes later.
  return cleared.Year() == now.Year() && cleared.Month() == now.Month() && cleared.Day() == now.Day();
}

int RandomMissionController::GetTargetScore() const {
  const int best = _highScoreManager->GlobalHighScore().Value();
  // Division rounds toward zero, so without this case a negative best such as -10000 would give a
  // target of 0.
  if (best < 0) return kScoreStep;
  // Integer division drops the remainder, then one step is added: 9999 gives 10000, and 10000
  // gives 20000, so a best already reached is not the target.
  return (best / kScoreStep + 1) * kScoreStep;
}

RandomMissionController::SkinPtr RandomMissionController::SelectRewardItem() {
  // Drawing among the lacking skins gives each the same chance as drawing again
  // until one is lacking, and ends even when none is.
  std::vector<SkinPtr> lacking;
  for (const SkinPtr& skin : _missionRewards)
    if (skin && _inventory->GetStock(*skin) <= 0) lacking.push_back(skin);
  if (lacking.empty()) return nullptr;
  // The upper bound of Range is exclusive, so the size itself can be passed.
  return lacking[static_cast<size_t>(_random->Range(0, static_cast<int>(lacking.size())))];
}

std::shared_ptr<RandomMission> RandomMissionController::OfferRandomMission() {
  if (AlreadyHaveEveryRewards()) return nullptr;
  SkinPtr reward = SelectRewardItem();
  const int target = GetTargetScore();
  // Taken when the offer is built: this is the skin DeleteMission puts back.
  SkinPtr equipped = _equipment->GetItem(kSkinSlot);
  // The actions use the controller, which lives for the whole run like the
  // manager holding the mission. No score controller yet: nothing is reached.
  auto mission = std::make_shared<RandomMission>(
      reward, std::move(equipped), target,
      [this, target] { return _scoreController && _scoreController->CurrentScore().Value() >= target; },
      [this, reward] { Complete(reward); }, [this] { DeleteMission(); });
  _pendingOffer = mission;
  return mission;
}

// Does not take the mission out of MissionManager, which drops it itself right after this action
// returns.
void RandomMissionController::Complete(const SkinPtr& reward) {
  _lastClearDate.SetValue(Korvi::KorviStd::UtcNowAsString());
  _inventory->Obtain(*reward, 1, kMissionRandomActionId);
  const std::shared_ptr<RandomMission> ended = _currentMission;
  // Listeners run before the member is cleared, so CurrentMission() still gives the ended mission
  // inside the event; DeleteMission clears first.
  _deleted.Invoke(ended);
  _currentMission = nullptr;
}

void RandomMissionController::DeleteMission() {
  if (!_currentMission) return;
  // Moved out first, so a second call made from the steps below returns at the guard, and the
  // local pointer keeps the mission alive until the end.
  const std::shared_ptr<RandomMission> mission = std::move(_currentMission);
  _currentMission = nullptr;
  _missionManager->RemoveMission(*mission);
  _equipment->EquipItem(kSkinSlot, mission->Original());
  _deleted.Invoke(nullptr);
}

}  // namespace zolt

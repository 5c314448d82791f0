#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvents.h"
#include "core/events/GamePayloads.h"
#include "core/modes/IGameInterrupter.h"
#include "core/modes/IGamePlayPipeline.h"
#include "engine/core/Random.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "features/missions/MissionManager.h"
#include "features/missions/RandomMission.h"
#include "framework/economy/items/IInventory.h"
#include "framework/records/RecordStringProperty.h"

namespace zolt {

class Equipment;
class HighScoreManager;
class IScoreGetter;

// The random mission's rules, app-wide: at the start of a new Normal game it may
// offer "Reach score N" with a skin the player lacks; while a mission runs, games
// are played with that skin. Only the last clear date is stored.
class RandomMissionController : public IGameInterrupter {
 public:
  static constexpr float CHANCE = 0.25f;
  static constexpr int kMinimumHighScore = 5000;
  static constexpr int kScoreStep = 10000;
  static constexpr int kMissionRandomActionId = 20008;  // "mission_random"
  static constexpr const char* kSkinSlot = "skin";
  static constexpr const char* kLastClearDateKey = "random_mission_last_clear_date";

  using SkinPtr = RandomMission::SkinPtr;

  RandomMissionController(std::vector<SkinPtr> missionRewards, Equipment& equipment,
                          Korvi::ItemSystem::IInventory& inventory, MissionManager& missionManager,
                          HighScoreManager& highScoreManager, engine::Random& random);
  ~RandomMissionController() override;
  RandomMissionController(const RandomMissionController&) = delete;
  RandomMissionController& operator=(const RandomMissionController&) = delete;

  engine::Event<const std::shared_ptr<RandomMission>&>& OnRandomMissionChallenged() { return _challenged; }
  // With the mission that ended by completion, or null when one was deleted.
  engine::Event<const std::shared_ptr<RandomMission>&>& OnRandomMissionDeleted() { return _deleted; }

  // Once at boot: follows game opens, starts and game overs.
  void Initialize();
  // Called for every Normal game; how it should hook the controller in is not
  // settled, so it keeps nothing and the controller is never queued.
  void Link(IGamePlayPipeline* gamePlayPipeline, IScoreGetter* scoreController);

  engine::Task<> Interrupt() override;

  bool AlreadyHaveEveryRewards();
  bool HighScoreLessThan(int score) const;
  // Whether the last completed mission was on today's UTC date.
  bool HaveClearedMissionToday() const;
  // The smallest multiple of 10000 above the best score.
  int GetTargetScore() const;
  // A reward skin the player lacks, uniformly among them; null when none is left.
  SkinPtr SelectRewardItem();
  bool CheckMissionComplete(int score) const { return _currentMission && score >= _currentMission->TargetScore(); }
  void MissionFail() { DeleteMission(); }
  void DeleteMission();

  // Builds the offer (not yet presented: no popup shows it). Null when every
  // reward skin is owned.
  std::shared_ptr<RandomMission> OfferRandomMission();

  const std::shared_ptr<RandomMission>& CurrentMission() const { return _currentMission; }
  // The last offer built, waiting for a way to present it.
  const std::shared_ptr<RandomMission>& PendingOffer() const { return _pendingOffer; }
  const std::string& LastClearDate() const { return _lastClearDate.Value(); }

 private:
  void OnGameOver(const GameOverEvent& e);
  void OnGameStart(const GameStartEvent& e);
  void Complete(const SkinPtr& reward);

  engine::Event<const std::shared_ptr<RandomMission>&> _challenged, _deleted;
  std::vector<SkinPtr> _missionRewards;
  Equipment* _equipment;
  Korvi::ItemSystem::IInventory* _inventory;
  MissionManager* _missionManager;
  HighScoreManager* _highScoreManager;
  engine::Random* _random;
  Korvi::RecordStringProperty _lastClearDate;
  std::shared_ptr<RandomMission> _currentMission;
  std::shared_ptr<RandomMission> _pendingOffer;
  IGamePlayPipeline* _gamePlayPipeline = nullptr;
  IScoreGetter* _scoreController = nullptr;
  bool _isNewGame = false;
  bool _subscribed = false;
  engine::Subscription _onOpenGame;
};

}  // namespace zolt

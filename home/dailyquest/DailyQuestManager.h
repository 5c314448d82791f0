#pragma once
#include <memory>
#include <string>

#include "core/events/GameEvents.h"
#include "core/records/IDailyQuestManager.h"
#include "engine/reactive/Event.h"
#include "framework/save/ISaveable.h"
#include "framework/time/DateTime.h"
#include "home/dailyquest/DailyQuest.h"

namespace Korvi::Currency {
class CurrencyType;
class ICurrencyManager;
}  // namespace Korvi::Currency
namespace Korvi::ItemSystem {
class IItem;
}

namespace zolt {

class InGameConfig;
class IntegratedSkin;
class ItemLockManager;

// What the last completed quest paid, as the reward box shows it.
struct DailyQuestReward {
  const Korvi::ItemSystem::IItem* item = nullptr;
  int itemAmount = 0;
  const Korvi::Currency::CurrencyType* currency = nullptr;
  int currencyAmount = 0;
};

// The daily quest chain: two one-time beginner quests that open features, then a
// Normal and a Bonus quest every calendar day, each paying one skin coin. It counts
// normal games played to their end, pays, and saves itself after every change as
// "daily_quest_manager".
class DailyQuestManager : public Korvi::Save::ISaveable, public IDailyQuestManager {
 public:
  static constexpr const char* kSaveKey = "daily_quest_manager";
  static constexpr int kDailyQuestActionId = 20010;
  static constexpr int kBonusQuestActionId = 20011;

  // What the quests pay with and unlock; all may be null (that effect is skipped).
  struct Parts {
    Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
    const Korvi::Currency::CurrencyType* skinCurrency = nullptr;
    ItemLockManager* itemLockManager = nullptr;
    std::shared_ptr<IntegratedSkin> woodSkin;
    InGameConfig* inGameConfig = nullptr;
    // Pictures the unlocked daily challenge in the reward box.
    const Korvi::ItemSystem::IItem* unlockItem = nullptr;
  };

  // _currentDate starts as the device's local date.
  explicit DailyQuestManager(Parts parts);
  ~DailyQuestManager() override;
  DailyQuestManager(const DailyQuestManager&) = delete;
  DailyQuestManager& operator=(const DailyQuestManager&) = delete;

  // Once per run (later calls do nothing): loads the save, hands out the first quest
  // when none is stored, runs the day change when the stored day is not today, and
  // from then on counts game overs and follows day changes.
  void Initialize();

  // The quest in progress; null once today's chain is finished.
  std::shared_ptr<DailyQuest> CurrentDailyQuest() const { return _currentDailyQuest; }
  const DailyQuestReward& GetDailyQuestReward() const { return _dailyQuestReward; }
  const Parts& GetParts() const { return _parts; }
  // Whether the skin's rank lock stays lifted: the skin a finished quest unlocked.
  bool KeepsUnlocked(int skinId) const;

  // The next quest of the chain becomes current (none when the day is done); saves.
  void FetchNextDailyQuest();
  // Counts one game; completes and pays the quest when it reaches its objective.
  void Progress();
  void OnDayPassed(const DayPassedEvent& e);
  void SkipBeginnersQuest() override;

  bool BeginnersQuestDone() const { return _beginnersQuestDone; }
  bool BeginnersQuest2Done() const { return _beginnersQuest2Done; }
  bool DailyQuestDone() const { return _dailyQuestDone; }
  bool BonusQuestDone() const { return _bonusQuestDone; }
  const Korvi::DateTime& CurrentDate() const { return _currentDate; }

  // After every counted game, also the one that completed a quest.
  engine::Event<> OnDailyQuestProgressed;
  // When a day change started a new day's chain.
  engine::Event<> OnNewDailyQuestDayPassed;

  std::string Key() const override { return kSaveKey; }
  Korvi::Save::SaveDict GetSaveData() override;
  // A field that cannot be read is logged (file and field) and keeps its default;
  // an unreadable quest counts as none, so the chain hands out the right one.
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  void OnGameOver(const GameOverEvent& e);
  void CompleteQuest(DailyQuest& quest);
  void DayChange();
  void Save();
  bool IsToday(const Korvi::DateTime& day) const;

  Parts _parts;
  std::shared_ptr<DailyQuest> _currentDailyQuest;
  bool _beginnersQuestDone = false;
  bool _beginnersQuest2Done = false;
  bool _dailyQuestDone = false;
  bool _bonusQuestDone = false;
  Korvi::DateTime _currentDate;
  DailyQuestReward _dailyQuestReward;
  bool _initialized = false;
};

}  // namespace zolt

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "framework/economy/items/IItem.h"
#include "framework/economy/items/ItemManager.h"
#include "framework/save/ISaveable.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeSpan.h"

namespace zolt {

// Items owned for a while: each limit is an expiry in UTC with a one-shot
// main-thread timer, saved as "timelimit_item_manager" {decimal item id: expiry}.
// When a timer fires, TimeLimitReached is raised while the entry is still there,
// then the entry goes. Only the removal of a limit that came from the save record
// is saved at once; a limit granted in this run stays in the file until the next
// save (a later start then loads it, fires it at once and saves it away).
class TimeLimitItemManager : public Korvi::Save::ISaveable {
 public:
  class TimeLimitData {
   public:
    Korvi::DateTime TimeLimit;  // UTC

    TimeLimitData(Korvi::DateTime timeLimit, std::function<void()> callback)
        : TimeLimit(timeLimit), _timeLimitCallback(std::move(callback)) {}
    // Ends the running timer, then starts one for TimeLimit.
    void StartTimer();
    void StopTimer() { _timerDisposable.Dispose(); }

   private:
    engine::Subscription _timerDisposable;
    std::function<void()> _timeLimitCallback;
  };

  TimeLimitItemManager() = default;
  TimeLimitItemManager(const TimeLimitItemManager&) = delete;
  TimeLimitItemManager& operator=(const TimeLimitItemManager&) = delete;

  engine::Event<Korvi::ItemSystem::IItem&>& TimeLimitReached() { return _timeLimitReached; }
  engine::Event<Korvi::ItemSystem::IItem&>& TimeLimitSet() { return _timeLimitSet; }

  // Keeps the registry, then loads the save record.
  void Initialize(Korvi::ItemSystem::ItemManager& itemManager);

  // Extends a limit from its old expiry (not from now), or makes one ending
  // timeSpan from now; raises TimeLimitSet, then saves.
  void GetItemForTimeSpan(Korvi::ItemSystem::IItem& item, Korvi::TimeSpan timeSpan);
  // The expiry; for an item without a limit, a minute ago (always expired).
  Korvi::DateTime GetTimeLimit(const Korvi::ItemSystem::IItem& item) const;
  bool HaveTimeLimit(const Korvi::ItemSystem::IItem& item) const { return Find(item) != nullptr; }

  std::string Key() const override { return "timelimit_item_manager"; }
  Korvi::Save::SaveDict GetSaveData() override;
  // Entries whose key is no registered item's id, or whose value is no date, are
  // skipped.
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  struct Entry {
    Korvi::ItemSystem::IItem* item;
    std::unique_ptr<TimeLimitData> data;
  };
  TimeLimitData* Find(const Korvi::ItemSystem::IItem& item) const;
  // A new limit (replacing one the item had) whose timer is running.
  void MakeLimit(Korvi::ItemSystem::IItem& item, Korvi::DateTime expiry, bool saveOnExpiry);
  void OnTimeLimit(Korvi::ItemSystem::IItem& item, bool saveOnExpiry);

  engine::Event<Korvi::ItemSystem::IItem&> _timeLimitReached;
  engine::Event<Korvi::ItemSystem::IItem&> _timeLimitSet;
  Korvi::ItemSystem::ItemManager* _itemManager = nullptr;
  std::vector<Entry> _itemTimeLimits;  // in the order the limits were made
};

}  // namespace zolt

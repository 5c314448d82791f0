/*
 * Keeps expiring item limits, each with its own timer, and persists them by item id. A first grant
 * and a loaded record both go through MakeLimit, which stores the entry and starts its timer. The
 * timer ends in OnTimeLimit, which tells the listeners and then removes the entry unless they
 * renewed it.
 */
#include "features/items/TimeLimitItemManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/reactive/Observable.h"
#include "framework/save/SaveDateTime.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"

namespace zolt {

using Korvi::DateTime;
using Korvi::DeviceClock;
using Korvi::ItemSystem::IItem;

void TimeLimitItemManager::TimeLimitData::StartTimer() {
  _timerDisposable.Dispose();
  // An expiry 90 minutes ahead gives 5400 seconds; one already past gives a negative number.
  const double seconds = static_cast<double>((TimeLimit - DeviceClock::UtcNow()).Ticks()) / Korvi::TimeSpan::TicksPerSecond;
  // Wall-clock time: the game's time scale does not stretch it.
  _timerDisposable = engine::Observable<>::Timer(seconds, engine::TimeKind::Unscaled).Subscribe([this](int64_t) {
    // The frame clock and the wall clock drift apart a little: a limit is reached
    // only once the wall clock has passed it, so listeners see it as expired.
    if (DeviceClock::UtcNow() < TimeLimit) {
      StartTimer();
      return;
    }
    // The callback removes this limit, and with it this data.
    auto callback = _timeLimitCallback;
    // Runs from the copy, since removing the data also destroys the stored function; no member is
    // used after this call.
    callback();
  });
}

void TimeLimitItemManager::Initialize(Korvi::ItemSystem::ItemManager& itemManager) {
  _itemManager = &itemManager;
  // Load looks ids up in the registry, so the pointer has to be set first.
  Korvi::Save::SaveManager::Load(*this);
}

// Matches by object address, not by id. The result survives growth of the vector because the data
// is held by unique_ptr, but not removal or replacement of the entry.
TimeLimitItemManager::TimeLimitData* TimeLimitItemManager::Find(const IItem& item) const {
  for (const Entry& e : _itemTimeLimits)
    if (e.item == &item) return e.data.get();
  return nullptr;
}

void TimeLimitItemManager::MakeLimit(IItem& item, DateTime expiry, bool saveOnExpiry) {
  // The callback keeps a reference to the item, so the item must outlive its limit.
  auto data = std::make_unique<TimeLimitData>(
      expiry, [this, &item, saveOnExpiry] { OnTimeLimit(item, saveOnExpiry); });
  TimeLimitData& d = *data;
  auto it = std::find_if(_itemTimeLimits.begin(), _itemTimeLimits.end(), [&](const Entry& e) { return e.item == &item; });
  if (it != _itemTimeLimits.end())
    it->data = std::move(data);
  else
    _itemTimeLimits.push_back({&item, std::move(data)});
  // Started after the entry is stored, so that OnTimeLimit can find it.
  d.StartTimer();
}

void TimeLimitItemManager::GetItemForTimeSpan(IItem& item, Korvi::TimeSpan timeSpan) {
  if (TimeLimitData* d = Find(item)) {
    // With an expiry of 12:00, a 30 minute grant at 11:50 gives 12:30, not 12:20.
    d->TimeLimit = d->TimeLimit + timeSpan;
    d->StartTimer();
  } else {
    MakeLimit(item, DeviceClock::UtcNow() + timeSpan, false);
  }
  _timeLimitSet.Invoke(item);
  Korvi::Save::SaveManager::Save(*this);
}

DateTime TimeLimitItemManager::GetTimeLimit(const IItem& item) const {
  if (const TimeLimitData* d = Find(item)) return d->TimeLimit;
  return DeviceClock::UtcNow() - Korvi::TimeSpan::FromMinutes(1);
}

void TimeLimitItemManager::OnTimeLimit(IItem& item, bool saveOnExpiry) {
  const TimeLimitData* fired = Find(item);
  const DateTime expiry = fired ? fired->TimeLimit : DateTime();
  _timeLimitReached.Invoke(item);
  // A listener that granted the item again keeps its new limit.
  const TimeLimitData* after = Find(item);
  // A different data pointer means the entry was replaced, a different expiry that it was extended
  // in place; either way it stays.
  if (!after || after != fired || after->TimeLimit != expiry) return;
  std::erase_if(_itemTimeLimits, [&](const Entry& e) { return e.item == &item; });
  if (saveOnExpiry) Korvi::Save::SaveManager::Save(*this);
}

Korvi::Save::SaveDict TimeLimitItemManager::GetSaveData() {
  Korvi::Save::SaveDict data;
  data.Reserve(_itemTimeLimits.size());
  for (const Entry& e : _itemTimeLimits)
    data.Append(std::to_string(e.item->Id()), Korvi::Save::ToSaveDateTime(e.data->TimeLimit));
  return data;
}

void TimeLimitItemManager::Load(const Korvi::Save::SaveDict* saveData) {
  if (!saveData) return;
  for (const auto& [key, value] : *saveData) {
    int id = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key has to be a number: "12a" parses as 12 but stops before the a, so it is
    // skipped.
    IItem* item = ec == std::errc() && end == key.data() + key.size() && !key.empty() && _itemManager
                      ? _itemManager->GetItemById(id)
                      : nullptr;
    if (!item) continue;  // not a registered item (simple items register later)
    const auto* expiry = value.As<Korvi::Save::Nrbf::DateTime>();
    if (!expiry) {
      engine::Log::Warning("TimeLimitItemManager :: the limit of item " + key + " is not a date; skipped");
      continue;
    }
    try {
      // Passing true makes the expiry rewrite the record, which still holds this entry.
      MakeLimit(*item, Korvi::Save::FromSaveDateTime(*expiry), true);
    } catch (const std::out_of_range&) {
      engine::Log::Warning("TimeLimitItemManager :: the limit of item " + key + " is outside the calendar; skipped");
    }
  }
}

}  // namespace zolt

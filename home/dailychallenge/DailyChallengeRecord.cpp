/*
 * Keeps which daily levels were cleared and derives monthly trophies from the counts. The nested
 * map is the only stored state; trophies are computed on request and never saved. Instance creates
 * the record and fills it through SaveManager, which exchanges a flat list of dates with
 * GetSaveData and Load.
 */
#include "home/dailychallenge/DailyChallengeRecord.h"

#include <memory>

#include "framework/save/SaveDateTime.h"
#include "framework/save/SaveManager.h"
#include "framework/save/nrbf/SaveList.h"

namespace zolt {

namespace {
// Holding a pointer lets ResetInstance drop the record so that the next Instance() loads again.
// References taken from Instance() before a reset are dead after it.
std::unique_ptr<DailyChallengeRecord>& Slot() {
  static std::unique_ptr<DailyChallengeRecord> instance;
  return instance;
}
}  // namespace

DailyChallengeRecord& DailyChallengeRecord::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<DailyChallengeRecord>();
    Korvi::Save::SaveManager::Load(*slot);
  }
  return *slot;
}

void DailyChallengeRecord::ResetInstance() { Slot().reset(); }

void DailyChallengeRecord::AddRecord(const Korvi::DateTime& date) {
  // The days form a set, so clearing the same day twice counts once towards the trophy.
  _records[date.Year()][date.Month()].insert(date.Day());
}

bool DailyChallengeRecord::IsCleared(const Korvi::DateTime& date) const {
  auto y = _records.find(date.Year());
  if (y == _records.end()) return false;
  auto m = y->second.find(date.Month());
  return m != y->second.end() && m->second.contains(date.Day());
}

int DailyChallengeRecord::GetClearedCountOf(int year, int month) const {
  auto y = _records.find(year);
  if (y == _records.end()) return 0;
  auto m = y->second.find(month);
  return m == y->second.end() ? 0 : static_cast<int>(m->second.size());
}

TrophyLevel DailyChallengeRecord::GetTrophyLevel(int year, int month) const {
  const int n = GetClearedCountOf(year, month);
  // Gold is tested first because it depends on the month's length: in a 30-day month 30 clears
  // give gold, 29 still silver, 19 bronze and 9 iron.
  if (n >= Korvi::DateTime::DaysInMonth(year, month)) return TrophyLevel::GOLD;
  if (n >= 20) return TrophyLevel::SILVER;
  if (n >= 10) return TrophyLevel::BRONZE;
  return TrophyLevel::IRON;
}

std::tuple<int, int, int> DailyChallengeRecord::GetTrophyCount() const {
  int gold = 0, silver = 0, bronze = 0;
  for (const auto& [year, months] : _records)
    for (const auto& [month, days] : months) switch (GetTrophyLevel(year, month)) {
        case TrophyLevel::GOLD: ++gold; break;
        case TrophyLevel::SILVER: ++silver; break;
        case TrophyLevel::BRONZE: ++bronze; break;
        case TrophyLevel::IRON: break;
      }
  return {gold, silver, bronze};
}

Korvi::Save::SaveDict DailyChallengeRecord::GetSaveData() {
  using namespace Korvi::Save;
  SaveList list(Nrbf::TypeRef::Of(Nrbf::PrimitiveType::DateTime));
  // Maps and sets iterate in ascending order, so the dates are written oldest first.
  for (const auto& [year, months] : _records)
    for (const auto& [month, days] : months)
      for (int day : days) list.Add(ToSaveDateTime(Korvi::DateTime(year, month, day)));
  SaveDict data;
  data.Append("records", std::move(list));
  return data;
}

void DailyChallengeRecord::Load(const Korvi::Save::SaveDict* saveData) {
  using namespace Korvi::Save;
  if (!saveData) return;
  const SaveList* list = saveData->Get<SaveList>("records");
  if (!list) return;
  for (const auto& v : list->items)
    if (const auto* d = v.As<Nrbf::DateTime>()) {
      // A tick count outside the calendar is skipped rather than trusted.
      if (d->ticks < 0 || d->ticks > Korvi::DateTime::MaxTicks) continue;
      AddRecord(FromSaveDateTime(*d));
    }
}

}  // namespace zolt

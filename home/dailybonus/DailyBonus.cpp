/*
 * Holds the login bonus's place in its cycle and carries it through the save system. The
 * constructor sets a starting state and loads over it, and Claim moves the cycle and saves at
 * once. GetSaveData and Load are two ends of one dictionary, so their field names and types must
 * stay matched.
 */
#include "home/dailybonus/DailyBonus.h"

#include "engine/core/Log.h"
#include "framework/economy/SaveConvert.h"
#include "framework/save/SaveDateTime.h"
#include "framework/save/SaveExceptions.h"
#include "framework/save/SaveManager.h"
#include "framework/time/KorviDateTime.h"

namespace zolt {

// Yesterday differs from today, so a player without a save counts as not having claimed yet.
DailyBonus::DailyBonus() : _lastClaim(Korvi::KorviDateTime::Today().AddDays(-1)) {
  Korvi::Save::SaveManager::Load(*this);
}

void DailyBonus::Claim(const Korvi::DateTime& claimDate) {
  _day = _day >= kDays ? 1 : _day + 1;
  _lastClaim = claimDate;
  Korvi::Save::SaveManager::Save(*this);
}

Korvi::Save::SaveDict DailyBonus::GetSaveData() {
  Korvi::Save::SaveDict d;
  d.Append("day", static_cast<int32_t>(_day));
  d.Append("last_claim", Korvi::Save::ToSaveDateTime(_lastClaim));
  return d;
}

void DailyBonus::Load(const Korvi::Save::SaveDict* saveData) {
  if (!saveData) return;
  // Each field is read on its own, so a bad day does not stop the claim date from loading.
  if (const Korvi::Save::SaveValue* v = saveData->Find("day")) {
    try {
      const int day = Korvi::SaveConvert::ToInt32(*v);
      if (day >= 1 && day <= kDays)
        _day = day;
      else
        engine::Log::Error("DailyBonus :: {0}: field \"day\" holds {1}, not a day from 1 to {2}", Key(), day, kDays);
    } catch (const Korvi::Save::InvalidCastException& e) {
      engine::Log::Error("DailyBonus :: {0}: field \"day\" is unreadable ({1})", Key(), e.what());
    }
  }
  if (const Korvi::Save::SaveValue* v = saveData->Find("last_claim")) {
    if (const auto* date = v->As<Korvi::Save::Nrbf::DateTime>())
      _lastClaim = Korvi::Save::FromSaveDateTime(*date);
    else
      engine::Log::Error("DailyBonus :: {0}: field \"last_claim\" is not a date", Key());
  }
}

}  // namespace zolt

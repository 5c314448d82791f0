/*
 * Keeps the chain of quests: Beginner, then Special, then on each day Normal and Bonus. Initialize
 * loads the save, fills in a missing quest, catches up on a day change and only then subscribes to
 * the game-over and day-passed events. Finished games go through Progress, which counts, pays
 * through CompleteQuest and fetches the next quest. The four done flags decide what
 * FetchNextDailyQuest hands out, so they must be set before it is called. Progress and day changes
 * are saved as they happen.
 */
#include "home/dailyquest/DailyQuestManager.h"

#include <stdexcept>

#include "core/events/EventBroadcaster.h"
#include "core/records/InGameConfig.h"
#include "engine/core/Log.h"
#include "framework/economy/SaveConvert.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/save/SaveDateTime.h"
#include "framework/save/SaveExceptions.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviDateTime.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemLockManager.h"

namespace zolt {

using Korvi::Save::SaveDict;
using Korvi::Save::SaveValue;

// The device's date holds until Load finds a stored one, and stays if nothing was saved.
DailyQuestManager::DailyQuestManager(Parts parts)
    : _parts(std::move(parts)), _currentDate(Korvi::DeviceClock::Today()) {}

DailyQuestManager::~DailyQuestManager() {
  // The subscriptions are made in Initialize, so there is nothing to undo without it.
  if (!_initialized) return;
  EventBroadcaster::Unsubscribe(this, &DailyQuestManager::OnGameOver);
  EventBroadcaster::Unsubscribe(this, &DailyQuestManager::OnDayPassed);
}

// True for the wood skin once the Special quest is done, and for no other skin.
bool DailyQuestManager::KeepsUnlocked(int skinId) const {
  return _beginnersQuest2Done && _parts.woodSkin && _parts.woodSkin->Id() == skinId;
}

void DailyQuestManager::Initialize() {
  if (_initialized) return;
  _initialized = true;
  // Comes first, because the steps below depend on the loaded flags, quest and date.
  Korvi::Save::SaveManager::Load(*this);
  // The Special quest's lift of the wood skin's rank lock is not stored with the
  // locks, which are rebuilt at every boot: it is lifted again here.
  if (_beginnersQuest2Done && _parts.itemLockManager && _parts.woodSkin)
    _parts.itemLockManager->Unlock(_parts.woodSkin->Id());
  // There is no quest after a first start, after an unreadable record, or when the day's quests
  // are all done. In the last case the fetch gives null again.
  if (!_currentDailyQuest) FetchNextDailyQuest();
  // Catches a day that passed while the game was not running, when no event could arrive.
  if (!IsToday(_currentDate)) DayChange();
  EventBroadcaster::Subscribe(this, &DailyQuestManager::OnGameOver);
  EventBroadcaster::Subscribe(this, &DailyQuestManager::OnDayPassed);
}

bool DailyQuestManager::IsToday(const Korvi::DateTime& day) const {
  // Both sides are cut to the date, so the time of day does not count.
  return day.Date() == Korvi::KorviDateTime::Today().Date();
}

void DailyQuestManager::Save() { Korvi::Save::SaveManager::Save(*this); }

void DailyQuestManager::FetchNextDailyQuest() {
  // Stays null when all four flags are set. The chain then rests until DayChange clears the two
  // daily flags.
  std::shared_ptr<DailyQuest> next;
  if (!_beginnersQuestDone)
    next = std::make_shared<DailyQuest>(DailyQuest::BeginnersQuest());
  else if (!_beginnersQuest2Done)
    next = std::make_shared<DailyQuest>(DailyQuest::SpecialQuest());
  else if (!_dailyQuestDone)
    next = std::make_shared<DailyQuest>(DailyQuest::Normal());
  else if (!_bonusQuestDone)
    next = std::make_shared<DailyQuest>(DailyQuest::Bonus());
  _currentDailyQuest = std::move(next);
  Save();
}

void DailyQuestManager::OnGameOver(const GameOverEvent& e) {
  // Only a game in the Normal mode that ended the NORMAL way counts.
  if (e.Payload.gameMode != GameMode::Normal || e.Payload.type != GameOverType::NORMAL) return;
  Progress();
}

void DailyQuestManager::Progress() {
  // Kept alive here: completing fetches the next quest over it.
  std::shared_ptr<DailyQuest> quest = _currentDailyQuest;
  if (!quest) return;
  // Stops at the largest 16-bit value, since wrapping to 0 would make a completed quest look
  // unstarted. A Bonus quest with Objective 3 goes from 2 to 3 here and completes below.
  if (quest->Current < 0xFFFF) ++quest->Current;
  if (quest->Completed()) {
    // Sets the flag that the fetch reads; in the opposite order the same kind of quest would be
    // handed out again.
    CompleteQuest(*quest);
    FetchNextDailyQuest();
  }
  // Raised after the swap, so listeners find the next quest in place. QuestCompleteEvent, in
  // contrast, goes out while the finished one is still current.
  OnDailyQuestProgressed.Invoke();
  // Stores a step that did not complete the quest, for which no fetch has saved.
  Save();
}

void DailyQuestManager::CompleteQuest(DailyQuest& quest) {
  using Type = DailyQuest::Type;
  // A Normal or Bonus quest of a day already gone pays nothing and leaves its flag,
  // so the next fetch hands out a fresh one of the same kind.
  const bool ofCurrentDay = quest.Day.Date() == _currentDate.Date();
  switch (quest.QuestType) {
    case Type::Beginner:
      if (_parts.inGameConfig) _parts.inGameConfig->UnlockDailyChallenge();
      // An item reward fills the first pair and leaves the currency pair empty; the daily quests
      // do the reverse.
      _dailyQuestReward = {_parts.unlockItem, 1, nullptr, 0};
      _beginnersQuestDone = true;
      break;
    case Type::Special:
      if (_parts.inGameConfig) _parts.inGameConfig->UnlockFooterPanel();
      if (_parts.itemLockManager && _parts.woodSkin) _parts.itemLockManager->Unlock(_parts.woodSkin->Id());
      // The reward holds a bare pointer, and _parts keeps the skin alive behind it.
      _dailyQuestReward = {_parts.woodSkin.get(), 1, nullptr, 0};
      _beginnersQuest2Done = true;
      break;
    case Type::Normal:
    case Type::Bonus:
      // Leaves only the switch: the event below is broadcast for an outdated quest too.
      if (!ofCurrentDay) break;
      // The currency is gained at completion, not when a box is opened. The action id tells the
      // two daily quests apart.
      if (_parts.currencyManager && _parts.skinCurrency)
        _parts.currencyManager->Gain(*_parts.skinCurrency, 1,
                                     quest.QuestType == Type::Normal ? kDailyQuestActionId : kBonusQuestActionId, 0);
      _dailyQuestReward = {nullptr, 0, _parts.skinCurrency, 1};
      (quest.QuestType == Type::Normal ? _dailyQuestDone : _bonusQuestDone) = true;
      break;
  }
  QuestCompleteEvent e;
  e.type = quest.QuestType;
  // The quest's own day, which can be earlier than _currentDate.
  e.date = quest.Day;
  EventBroadcaster::Broadcast(e);
}

void DailyQuestManager::OnDayPassed(const DayPassedEvent&) { DayChange(); }

void DailyQuestManager::DayChange() {
  // Beginner and Special are not bound to a day and keep their progress. A Normal quest at 1 of 2
  // is replaced by a fresh one at 0 of 2.
  if (_beginnersQuestDone && _beginnersQuest2Done) {
    _dailyQuestDone = false;
    _bonusQuestDone = false;
    FetchNextDailyQuest();
    OnNewDailyQuestDayPassed.Invoke();
  }
  // The fetch above has saved the old date, so the new one needs the save that follows. If the
  // game stops in between, the next start sees the old date and changes the day again.
  _currentDate = Korvi::KorviDateTime::Today();
  Save();
}

// Sets the flags without paying a reward or broadcasting an event. The chain goes on with Normal,
// or with what the daily flags still leave open.
void DailyQuestManager::SkipBeginnersQuest() {
  _beginnersQuestDone = true;
  _beginnersQuest2Done = true;
  FetchNextDailyQuest();
}

// Load looks the fields up by these same keys, so a key must be changed in both places.
SaveDict DailyQuestManager::GetSaveData() {
  SaveDict d;
  d.Append("beginner_done", _beginnersQuestDone);
  d.Append("beginner2_done", _beginnersQuest2Done);
  d.Append("daily_done", _dailyQuestDone);
  d.Append("bonus_done", _bonusQuestDone);
  d.Append("date", SaveValue(Korvi::Save::ToSaveDateTime(_currentDate)));
  // Having no quest is stored as null, which Load tells apart from a damaged record and does not
  // log.
  d.Append("current_quest", _currentDailyQuest ? SaveValue(_currentDailyQuest->ToRecord()) : SaveValue());
  return d;
}

void DailyQuestManager::Load(const SaveDict* saveData) {
  // With nothing saved the constructor's values stay.
  if (!saveData) return;
  // Each field is read on its own: one that is missing or unreadable keeps its present value and
  // does not stop the others.
  const auto flag = [&](const char* key, bool& out) {
    const SaveValue* v = saveData->Find(key);
    if (!v) return;
    try {
      out = Korvi::SaveConvert::ToBoolean(*v);
    } catch (const Korvi::Save::InvalidCastException& e) {
      engine::Log::Error("DailyQuestManager :: {0}: field \"{1}\" is unreadable ({2})", Key(), key, e.what());
    }
  };
  flag("beginner_done", _beginnersQuestDone);
  flag("beginner2_done", _beginnersQuest2Done);
  flag("daily_done", _dailyQuestDone);
  flag("bonus_done", _bonusQuestDone);
  if (const SaveValue* v = saveData->Find("date")) {
    const auto* date = v->As<Korvi::Save::DateTime>();
    try {
      // A value of the wrong type throws the exception that is caught for an impossible date, so
      // both are logged in one place and _currentDate stays as it was.
      if (!date) throw std::out_of_range("not a date");
      _currentDate = Korvi::Save::FromSaveDateTime(*date);
    } catch (const std::out_of_range& e) {
      engine::Log::Error("DailyQuestManager :: {0}: field \"date\" is unreadable ({1})", Key(), e.what());
    }
  }
  // Cleared before reading, so each early way out leaves no quest and Initialize picks one by the
  // flags.
  _currentDailyQuest.reset();
  const SaveValue* quest = saveData->Find("current_quest");
  if (!quest || quest->IsNull()) return;
  const auto* record = quest->As<Korvi::Save::SaveRecord>();
  try {
    // Shares the handler with FromRecord's own exceptions. A bad record costs the quest's
    // progress, but not the flags loaded above.
    if (!record) throw Korvi::FormatException("not a DailyQuest record");
    _currentDailyQuest = std::make_shared<DailyQuest>(DailyQuest::FromRecord(*record));
  } catch (const Korvi::FormatException& e) {
    engine::Log::Error("DailyQuestManager :: {0}: field \"current_quest\" is unreadable ({1})", Key(), e.what());
  }
}

}  // namespace zolt

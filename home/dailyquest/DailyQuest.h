#pragma once
#include <cstdint>
#include <string>

#include "core/events/EconomyEvents.h"
#include "framework/save/nrbf/SaveRecord.h"
#include "framework/time/DateTime.h"

namespace zolt {

// One goal of the daily quest chain: play Objective normal games to their end.
// Shared between the chain and the home widget, which watches Current move.
class DailyQuest {
 public:
  // The kinds of the chain, as the quest-complete event names them.
  using Type = QuestCompleteEvent::QuestType;
  static constexpr const char* kClassName = "DailyQuest";
  static constexpr const char* kTypeName = "DailyQuest+Type";

  // Current 0, Day = the game clock's today.
  DailyQuest(Type type, uint16_t objective);

  static DailyQuest BeginnersQuest() { return DailyQuest(Type::Beginner, 2); }
  static DailyQuest SpecialQuest() { return DailyQuest(Type::Special, 2); }
  static DailyQuest Normal() { return DailyQuest(Type::Normal, 2); }
  static DailyQuest Bonus() { return DailyQuest(Type::Bonus, 3); }

  bool Completed() const { return Current >= Objective; }
  bool IsMandatory() const { return QuestType == Type::Beginner || QuestType == Type::Special; }

  // The stored record: its member names and order are the file's.
  Korvi::Save::SaveRecord ToRecord() const;
  // Throws Korvi::FormatException naming the member that cannot be read.
  static DailyQuest FromRecord(const Korvi::Save::SaveRecord& record);

  std::string name;  // never set; stored empty
  uint16_t Objective = 0;
  uint16_t Current = 0;
  Korvi::DateTime Day;
  Type QuestType = Type::Normal;
};

const char* ToString(DailyQuest::Type type);

}  // namespace zolt

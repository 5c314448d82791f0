/*
 * Converts a daily quest to and from a save record and checks what it reads back. FromRecord
 * requires the type, the objective, the current count and the day, and a missing or unfit one ends
 * in a FormatException naming the member. The helpers build on each other: Member finds a value,
 * Number turns it into a 32-bit integer, and Count narrows that to 16 bits.
 */
#include "home/dailyquest/DailyQuest.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "framework/economy/SaveConvert.h"
#include "framework/save/SaveDateTime.h"
#include "framework/save/SaveExceptions.h"
#include "framework/time/KorviDateTime.h"

namespace zolt {

using Korvi::FormatException;
using Korvi::Save::SaveRecord;
using Korvi::Save::SaveValue;

namespace {

const SaveValue& Member(const SaveRecord& r, const char* name) {
  const SaveValue* v = r.Find(name);
  if (!v) throw FormatException(fmt::format("{0}: member \"{1}\" is missing", DailyQuest::kClassName, name));
  return *v;
}

int32_t Number(const SaveValue& v, const char* name) {
  // An enum member reads as its underlying value.
  if (const auto* e = v.As<Korvi::Save::SaveEnum>()) return e->value;
  try {
    return Korvi::SaveConvert::ToInt32(v);
  } catch (const Korvi::Save::InvalidCastException& e) {
    // Rethrown as the same exception type as a missing member, with the member's name added to the
    // cause.
    throw FormatException(fmt::format("{0}: member \"{1}\" is not a number ({2})", DailyQuest::kClassName, name,
                                      e.what()));
  }
}

uint16_t Count(const SaveValue& v, const char* name) {
  const int32_t n = Number(v, name);
  // Checked before the cast, which would wrap silently: 65536 would become 0 and -1 would become
  // 65535.
  if (n < 0 || n > 0xFFFF)
    throw FormatException(fmt::format("{0}: member \"{1}\" is out of range ({2})", DailyQuest::kClassName, name, n));
  return static_cast<uint16_t>(n);
}

}  // namespace

// A new quest is dated today. FromRecord builds its quest here too and then replaces Day with the
// saved one.
DailyQuest::DailyQuest(Type type, uint16_t objective)
    : Objective(objective), Day(Korvi::KorviDateTime::Today()), QuestType(type) {}

SaveRecord DailyQuest::ToRecord() const {
  Korvi::Save::SaveEnum type;
  type.typeName = kTypeName;
  // The kind is saved by its number, so renumbering Type would change the meaning of existing
  // saves.
  type.value = static_cast<int32_t>(QuestType);
  SaveRecord r(kClassName);
  r.Add("name", SaveValue(name))
      .Add("Objective", SaveValue(Objective))
      .Add("Current", SaveValue(Current))
      .Add("Day", SaveValue(Korvi::Save::ToSaveDateTime(Day)))
      .Add("QuestType", SaveValue(std::move(type)));
  return r;
}

DailyQuest DailyQuest::FromRecord(const SaveRecord& r) {
  const int32_t type = Number(Member(r, "QuestType"), "QuestType");
  // Checked before the cast below. Bonus is taken as the highest kind, so one added after it is
  // refused until this bound moves.
  if (type < 0 || type > static_cast<int32_t>(Type::Bonus))
    throw FormatException(fmt::format("{0}: member \"QuestType\" has no kind {1}", kClassName, type));
  DailyQuest q(static_cast<Type>(type), Count(Member(r, "Objective"), "Objective"));
  q.Current = Count(Member(r, "Current"), "Current");
  const auto* day = Member(r, "Day").As<Korvi::Save::Nrbf::DateTime>();
  if (!day) throw FormatException(fmt::format("{0}: member \"Day\" is not a date", kClassName));
  try {
    q.Day = Korvi::Save::FromSaveDateTime(*day);
  } catch (const std::out_of_range&) {
    throw FormatException(fmt::format("{0}: member \"Day\" is outside the calendar", kClassName));
  }
  // The name is optional: when no string is found under it, the quest keeps its default.
  if (const auto* text = r.Get<std::string>("name")) q.name = *text;
  return q;
}

const char* ToString(DailyQuest::Type type) {
  switch (type) {
    case DailyQuest::Type::Beginner: return "Beginner";
    case DailyQuest::Type::Special: return "Special";
    case DailyQuest::Type::Normal: return "Normal";
    case DailyQuest::Type::Bonus: return "Bonus";
  }
  // Reached when the value matches none of the named kinds, as a cast from a number can produce.
  return "Unknown";
}

}  // namespace zolt

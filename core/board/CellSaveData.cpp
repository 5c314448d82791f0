/*
 * Turns filled cells, whole boards and coordinate pairs into save records and back. A board record
 * nests one record per cell, so writing or reading a board runs through the cell's own conversion
 * each time. Reading is strict: a missing or mistyped member of a cell or coordinate pair throws
 * FormatException, while a board without its array simply reads as empty. A preset map bypasses
 * the records and yields board data directly, either sharing its cells or copying them.
 */
#include "core/board/CellSaveData.h"

#include <fmt/format.h>

#include <charconv>

#include "framework/time/DateTime.h"

namespace zolt {

using Korvi::FormatException;
using Korvi::Save::SaveArray;
using Korvi::Save::SaveRecord;
using Korvi::Save::SaveValue;
using Korvi::Save::TypeRef;

namespace {
// Get yields null both for an absent name and for a value of another type, so one test covers both
// cases and the message names the class and member at fault.
template <typename T>
T Member(const SaveRecord& r, const char* cls, const char* name) {
  const T* v = r.Get<T>(name);
  if (!v) throw FormatException(fmt::format("{0}: member \"{1}\" is missing or of the wrong type", cls, name));
  return *v;
}

// The part must be a number from end to end. from_chars stops at the first character it cannot
// use, so "3x" leaves end before the x and is refused; a value beyond 32 bits is reported through
// ec.
int32_t ParseInt(std::string_view part, const std::string& whole) {
  int32_t v = 0;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
  if (ec != std::errc() || end != part.data() + part.size() || part.empty())
    throw FormatException(fmt::format("CellSaveData: coords \"{0}\" is not two integers", whole));
  return v;
}
}  // namespace

engine::Vec2Int CellSaveData::ParseCoords(const std::string& text) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) throw FormatException(fmt::format("CellSaveData: coords \"{0}\" has no comma", text));
  std::string_view all(text);
  // Integer parsing in the save format tolerates surrounding white space.
  auto trim = [](std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus, so the plus is dropped here: " 3 , +4"
    // parses as {3, 4}.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return s;
  };
  const std::string_view rest = all.substr(comma + 1);
  if (rest.find(',') != std::string_view::npos)
    throw FormatException(fmt::format("CellSaveData: coords \"{0}\" is not two integers", text));
  return {ParseInt(trim(all.substr(0, comma)), text), ParseInt(trim(rest), text)};
}

SaveRecord CellSaveData::ToRecord() const {
  SaveRecord r(kClassName);
  r.serializable = true;
  r.Add("count", SaveValue(int32_t{count}))
      .Add("themeIndex", SaveValue(int32_t{themeIndex}))
      .Add("isStar", SaveValue(isStar))
      .Add("isCounterBlock", SaveValue(isCounterBlock))
      .Add("coords", SaveValue(fmt::format("{0},{1}", coords.x, coords.y)));
  return r;
}

CellSaveData CellSaveData::FromRecord(const SaveRecord& r) {
  CellSaveData c;
  c.count = Member<int32_t>(r, kClassName, "count");
  c.themeIndex = Member<int32_t>(r, kClassName, "themeIndex");
  c.isStar = Member<bool>(r, kClassName, "isStar");
  c.isCounterBlock = Member<bool>(r, kClassName, "isCounterBlock");
  c.coords = ParseCoords(Member<std::string>(r, kClassName, "coords"));
  return c;
}

SaveRecord GameBoardSaveData::ToRecord() const {
  SaveArray cells(TypeRef::GameClass(CellSaveData::kClassName));
  for (const CellSaveData& c : *cellData) cells.Add(SaveValue(c.ToRecord()));
  SaveRecord r(kClassName);
  r.Add("cellData", SaveValue(std::move(cells)));
  return r;
}

GameBoardSaveData GameBoardSaveData::FromRecord(const SaveRecord& r) {
  GameBoardSaveData d;
  const SaveValue* v = r.Find("cellData");
  if (!v || v->IsNull()) return d;  // a board saved with no array holds no cells
  const SaveArray* cells = v->As<SaveArray>();
  if (!cells) throw FormatException("GameBoardSaveData: member \"cellData\" is not an array");
  // Entries keep their saved order. One bad entry throws out of the loop, so the caller never
  // receives a partly read board.
  for (const SaveValue& item : cells->items) {
    const SaveRecord* rec = item.As<SaveRecord>();
    if (!rec) throw FormatException("GameBoardSaveData: a cellData entry is not a CellSaveData");
    d.cellData->push_back(CellSaveData::FromRecord(*rec));
  }
  return d;
}

SaveRecord SerializableVec2Int::ToRecord() const {
  SaveRecord r(kClassName, /*isStruct=*/true);
  r.Add("x", SaveValue(int32_t{x})).Add("y", SaveValue(int32_t{y}));
  return r;
}

SerializableVec2Int SerializableVec2Int::FromRecord(const SaveRecord& r) {
  return {Member<int32_t>(r, kClassName, "x"), Member<int32_t>(r, kClassName, "y")};
}

GameBoardSaveData CustomMap::Convert(bool useCounterBlock) const {
  // The returned data points at this map's own vector, so a later change to the cells through
  // either one shows in the other. The copying path below leaves the map untouched.
  if (!useCounterBlock) return GameBoardSaveData{cellData};
  auto copy = std::make_shared<std::vector<CellSaveData>>();
  for (const CellSaveData& c : *cellData) {
    CellSaveData n;
    n.coords = c.coords;
    n.count = c.count;
    n.isStar = c.isStar;
    n.themeIndex = c.themeIndex;
    n.isCounterBlock = true;
    copy->push_back(n);
  }
  return GameBoardSaveData{copy};
}

}  // namespace zolt

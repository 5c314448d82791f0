/*
 * Converts a plant to and from a save record and names its states. Writing checks nothing; reading
 * checks that each member is present and of the right type, and for level, points and state also
 * the value. A damaged record therefore ends in an exception, not in a half-filled plant, and
 * PlantController::Load uses that to reject the list.
 */
#include "home/plant/PlantData.h"

#include <fmt/format.h>

#include "framework/save/SaveDateTime.h"
#include "framework/save/nrbf/SaveEnum.h"
#include "framework/save/nrbf/SaveRecord.h"

namespace zolt {

using Korvi::FormatException;
using Korvi::Save::SaveEnum;
using Korvi::Save::SaveRecord;
using Korvi::Save::SaveValue;

namespace {

// Returns a reference into the record, so it is valid only as long as the record is.
const SaveValue& MemberValue(const SaveRecord& r, const char* name) {
  const SaveValue* v = r.Find(name);
  if (!v) throw FormatException(fmt::format("PlantData: member \"{0}\" is missing", name));
  return *v;
}

template <typename T>
T Member(const SaveRecord& r, const char* name) {
  const T* p = MemberValue(r, name).As<T>();
  if (!p) throw FormatException(fmt::format("PlantData: member \"{0}\" has the wrong type", name));
  return *p;
}

// Accepts single flags only: 8 passes, while 0 and a combination such as 3 are refused.
bool KnownState(int v) {
  switch (v) {
    case 1: case 2: case 4: case 8: case 16: case 32: return true;
    default: return false;
  }
}

}  // namespace

const char* PlantStateName(PlantState state) {
  switch (state) {
    case PlantState::Happy: return "Happy";
    case PlantState::Perfect: return "Perfect";
    case PlantState::Satisfied: return "Satisfied";
    case PlantState::Thirsty: return "Thirsty";
    case PlantState::Dry: return "Dry";
    case PlantState::Recovering: return "Recovering";
  }
  // Reached only by a number cast to PlantState that matches no enumerator.
  return "?";
}

SaveRecord PlantData::ToRecord() const {
  SaveRecord r(kClassName, /*isStruct=*/true);
  r.Add("name", SaveValue(name))
      .Add("growthLevel", SaveValue(int32_t{growthLevel}))
      .Add("growthPoint", SaveValue(growthPoint))
      .Add("state", SaveValue(SaveEnum{kStateTypeName, std::string(Korvi::Save::Nrbf::kGameAssemblyName),
                                       static_cast<int32_t>(state)}))
      .Add("lastWateredTime", SaveValue(Korvi::Save::ToSaveDateTime(lastWateredTime)))
      .Add("stateChangedTime", SaveValue(Korvi::Save::ToSaveDateTime(stateChangedTime)));
  return r;
}

PlantData PlantData::FromRecord(const SaveRecord& r) {
  PlantData d;
  d.name = Member<std::string>(r, "name");
  d.growthLevel = Member<int32_t>(r, "growthLevel");
  if (d.growthLevel < 0 || d.growthLevel > 9)
    throw FormatException(fmt::format("PlantData: growthLevel {0} is outside 0..9", d.growthLevel));
  d.growthPoint = Member<float>(r, "growthPoint");
  // Written as a negated range so that NaN fails too; testing for below 0 or above 62 would let it
  // through.
  if (!(d.growthPoint >= 0 && d.growthPoint <= 62))
    throw FormatException("PlantData: growthPoint is outside 0..62");
  // ToRecord writes the state as an enum value; a plain integer is accepted as well, and both then
  // pass the same check.
  const SaveValue& state = MemberValue(r, "state");
  int stateValue = 0;
  if (const SaveEnum* e = state.As<SaveEnum>())
    stateValue = e->value;
  else if (const int32_t* i = state.As<int32_t>())
    stateValue = *i;
  else
    throw FormatException("PlantData: member \"state\" has the wrong type");
  if (!KnownState(stateValue)) throw FormatException(fmt::format("PlantData: state {0} is not a mood", stateValue));
  d.state = static_cast<PlantState>(stateValue);
  d.lastWateredTime = Korvi::Save::FromSaveDateTime(Member<Korvi::Save::Nrbf::DateTime>(r, "lastWateredTime"));
  d.stateChangedTime = Korvi::Save::FromSaveDateTime(Member<Korvi::Save::Nrbf::DateTime>(r, "stateChangedTime"));
  return d;
}

}  // namespace zolt

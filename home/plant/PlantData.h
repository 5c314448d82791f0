#pragma once
#include <string>

#include "framework/save/nrbf/SaveValue.h"
#include "framework/time/DateTime.h"

namespace zolt {

// The plant's moods as flags, one bit set at a time.
enum class PlantState : int { Happy = 1, Perfect = 2, Satisfied = 4, Thirsty = 8, Dry = 16, Recovering = 32 };

const char* PlantStateName(PlantState state);

// One plant as stored. The member names and their order are part of the file.
struct PlantData {
  std::string name;
  int growthLevel = 0;
  float growthPoint = 0;
  PlantState state = PlantState::Perfect;
  Korvi::DateTime lastWateredTime;
  Korvi::DateTime stateChangedTime;

  static constexpr const char* kClassName = "PlantData";
  static constexpr const char* kStateTypeName = "Plant+State";
  Korvi::Save::SaveRecord ToRecord() const;
  // Throws Korvi::FormatException naming the member that is missing or wrong.
  static PlantData FromRecord(const Korvi::Save::SaveRecord& record);

  bool operator==(const PlantData&) const = default;
};

}  // namespace zolt

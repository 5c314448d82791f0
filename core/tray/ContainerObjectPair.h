#pragma once
#include "framework/save/nrbf/SaveValue.h"

namespace zolt {

// One tray slot as saved: its number and the id of its shape (-1 when empty).
struct ContainerObjectPair {
  int containerNumber = 0;
  int shapeId = -1;

  static constexpr const char* kClassName = "ContainerObjectPair";
  Korvi::Save::SaveRecord ToRecord() const;
  // Save::InvalidCastException when a field is missing or not an integer.
  static ContainerObjectPair FromRecord(const Korvi::Save::SaveRecord& record);
  bool operator==(const ContainerObjectPair&) const = default;
};

}  // namespace zolt

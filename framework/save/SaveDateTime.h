#pragma once
#include "framework/save/nrbf/Scalars.h"
#include "framework/time/DateTime.h"

namespace Korvi::Save {

// Save files carry a date as raw ticks and kind; these move it between the
// codec's plain form and the calendar type.
inline Nrbf::DateTime ToSaveDateTime(const Korvi::DateTime& value) {
  return Nrbf::DateTime{value.Ticks(), static_cast<Nrbf::DateTimeKind>(value.Kind())};
}

// Throws std::out_of_range for ticks outside the calendar.
inline Korvi::DateTime FromSaveDateTime(const Nrbf::DateTime& value) {
  auto kind = static_cast<uint8_t>(value.kind) <= 2 ? static_cast<Korvi::DateTimeKind>(value.kind)
                                                     : Korvi::DateTimeKind::Unspecified;
  return Korvi::DateTime(value.ticks, kind);
}

}  // namespace Korvi::Save

/*
 * Turns a tray slot into a save record and back, using the same two field names both ways.
 */
#include "core/tray/ContainerObjectPair.h"

#include <cstdint>

#include "framework/save/SaveExceptions.h"

namespace zolt {

using Korvi::Save::SaveRecord;
using Korvi::Save::SaveValue;

SaveRecord ContainerObjectPair::ToRecord() const {
  SaveRecord r(kClassName);
  r.Add("containerNumber", SaveValue(int32_t{containerNumber})).Add("shapeId", SaveValue(int32_t{shapeId}));
  return r;
}

ContainerObjectPair ContainerObjectPair::FromRecord(const SaveRecord& r) {
  const int32_t* n = r.Get<int32_t>("containerNumber");
  const int32_t* id = r.Get<int32_t>("shapeId");
  // Get yields null for an absent field or another type, so both are checked before either is
  // dereferenced.
  if (!n || !id) throw Korvi::Save::InvalidCastException("ContainerObjectPair: a field is missing or not an Int32");
  return {*n, *id};
}

}  // namespace zolt

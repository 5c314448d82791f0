/*
 * Rolls a number from 0 to 100 bounds at Awake and replaces it when a load yields an Int32 under
 * "val".
 */
#include "framework/save/examples/ChildSaveable.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Korvi::Save {

void ChildSaveable::Awake() {
  number_ = engine::Random::Global().Range(0, 100);
  engine::Log::Info("{0} Random number set to {1}", key_, number_);
}

void ChildSaveable::LogSaved() const { engine::Log::Info("Number saved {0} :: {1}", key_, number_); }

void ChildSaveable::Load(const SaveDict* saveData) {
  auto val = saveData ? saveData->GetInt32("val") : std::nullopt;
  // A null dictionary ends here too, and number_ keeps its earlier value.
  if (!val) {
    engine::Log::Error("Serialized object type Mismatch!!");
    return;
  }
  number_ = *val;
  engine::Log::Info("Number loaded {0} :: {1}", key_, number_);
}

}  // namespace Korvi::Save

/*
 * Moves an integer counter forward and saves or restores it, leaving check point handling to the
 * base class.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/progress/IntProgressController.h"

#include <fmt/format.h>

#include "framework/economy/SaveConvert.h"

namespace Korvi::Progress {

void IntProgressController::Advance(int amount) {
  _progress += amount;
  CheckProgress();
}

// Float counters build the same key, so ids must differ across both kinds: 7 gives "progress_7" in
// either.
std::string IntProgressController::Key() const { return fmt::format("progress_{0}", _id); }

Save::SaveDict IntProgressController::GetSaveData() {
  Save::SaveDict data;
  data.Set("progress", static_cast<std::int32_t>(_progress));
  return data;
}

void IntProgressController::Load(const Save::SaveDict* saveData) {
  if (!saveData) return;
  if (const Save::SaveValue* v = saveData->Find("progress")) _progress = SaveConvert::ToInt32(*v);
  RestorePointer();
}

}  // namespace Korvi::Progress

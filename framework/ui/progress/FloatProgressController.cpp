/*
 * Moves a float counter forward and converts it to and from save data. Advance reports newly
 * passed check points through the base class, while Load sets the value and repositions the
 * pointer silently, so a restored game does not report them again.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/progress/FloatProgressController.h"

#include <fmt/format.h>

#include "framework/economy/SaveConvert.h"

namespace Korvi::Progress {

void FloatProgressController::Advance(float amount) {
  _progress += amount;
  CheckProgress();
}

std::string FloatProgressController::Key() const { return fmt::format("progress_{0}", _id); }

Save::SaveDict FloatProgressController::GetSaveData() {
  Save::SaveDict data;
  data.Set("progress", _progress);
  return data;
}

void FloatProgressController::Load(const Save::SaveDict* saveData) {
  if (!saveData) return;
  if (const Save::SaveValue* v = saveData->Find("progress")) {
    // A stored double is narrowed to float; other types go through ToInt32 and so give whole
    // numbers.
    if (const float* f = v->As<float>()) _progress = *f;
    else if (const double* d = v->As<double>()) _progress = static_cast<float>(*d);
    else _progress = static_cast<float>(SaveConvert::ToInt32(*v));
  }
  RestorePointer();
}

}  // namespace Korvi::Progress

/*
 * Binds the generic progress counter to float and to the save interface, so one object both
 * reports check points and stores its value.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/save/ISaveable.h"
#include "framework/ui/progress/ProgressController.h"

namespace Korvi::Progress {

// Saved as "progress_<id>": {"progress": Single}.
class FloatProgressController : public ProgressController<float>, public Save::ISaveable {
 public:
  FloatProgressController(int id, float max, std::vector<float>& checkPoints)
      : ProgressController(id, max, checkPoints) {}
  // Accepts a temporary list: the named parameter is an lvalue, so the base can still sort it in
  // place.
  FloatProgressController(int id, float max, std::vector<float>&& checkPoints)
      : ProgressController(id, max, checkPoints) {}

  void Advance(float amount) override;
  std::string Key() const override;
  Save::SaveDict GetSaveData() override;
  void Load(const Save::SaveDict* saveData) override;
};

}  // namespace Korvi::Progress

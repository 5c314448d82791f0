/*
 * Joins the integer form of the progress counter to the save interface, with the id forming the
 * save key.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/save/ISaveable.h"
#include "framework/ui/progress/ProgressController.h"

namespace Korvi::Progress {

// Saved as "progress_<id>": {"progress": Int32}.
class IntProgressController : public ProgressController<int>, public Save::ISaveable {
 public:
  // Reorders the caller's vector: {30, 10, 100} with max 100 becomes {10, 30, 100}, and only 10
  // and 30 become check points.
  IntProgressController(int id, int max, std::vector<int>& checkPoints) : ProgressController(id, max, checkPoints) {}
  IntProgressController(int id, int max, std::vector<int>&& checkPoints)
      : ProgressController(id, max, checkPoints) {}

  void Advance(int amount) override;
  std::string Key() const override;
  Save::SaveDict GetSaveData() override;
  void Load(const Save::SaveDict* saveData) override;
};

}  // namespace Korvi::Progress

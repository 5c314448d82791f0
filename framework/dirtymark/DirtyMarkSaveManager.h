#pragma once
#include <string>

#include "framework/save/ISaveable.h"

namespace Korvi {

class DirtyMarkNode;

// Keeps a mark tree's leaves as {full dotted id: flag}. The game's owners of marks
// keep their own records; this is here for trees that want the whole set saved.
class DirtyMarkSaveManager : public Save::ISaveable {
 public:
  explicit DirtyMarkSaveManager(DirtyMarkNode& root) : _root(&root) {}

  std::string Key() const override { return "dirty_mark_save"; }
  Save::SaveDict GetSaveData() override;
  void Load(const Save::SaveDict* saveData) override;

 private:
  DirtyMarkNode* _root;
};

}  // namespace Korvi

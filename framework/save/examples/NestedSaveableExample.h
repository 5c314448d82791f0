#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "framework/save/INestedSaveable.h"
#include "framework/save/ISaveable.h"
#include "framework/save/examples/ChildSaveable.h"

namespace Korvi::Save {

// Shows nested saves: its own number plus five children "child0".."child4" on
// child objects, all in one file. S saves, L loads.
class NestedSaveableExample : public engine::Component, public ISaveable, public INestedSaveable {
 public:
  static constexpr int kChildCount = 5;

  std::string Key() const override { return "example_nested"; }
  SaveDict GetSaveData() override { return SaveDict{{"val", number_}}; }
  void Load(const SaveDict* saveData) override;
  std::vector<ISaveable*> GetChildren() override;
  int Number() const { return number_; }
  ChildSaveable& Child(int index) const { return *children_.at(static_cast<size_t>(index)); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  int number_ = 0;
  std::vector<ChildSaveable*> children_;
};

}  // namespace Korvi::Save

#pragma once
#include "engine/scene/Component.h"
#include "framework/save/ISaveable.h"

namespace Korvi::Save {

// Shows the store's use: S saves a random number, L loads it back.
class SaveableExample : public engine::Component, public ISaveable {
 public:
  std::string Key() const override { return "example"; }
  SaveDict GetSaveData() override;
  void Load(const SaveDict* saveData) override;
  int Number() const { return number_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  int number_ = 0;
};

}  // namespace Korvi::Save

#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "framework/save/ISaveable.h"

namespace Korvi::Save {

// One child of NestedSaveableExample: its own random number under its own key.
class ChildSaveable : public engine::Component, public ISaveable {
 public:
  explicit ChildSaveable(std::string key) : key_(std::move(key)) {}
  std::string Key() const override { return key_; }
  SaveDict GetSaveData() override { return SaveDict{{"val", number_}}; }
  void Load(const SaveDict* saveData) override;
  int Number() const { return number_; }
  void LogSaved() const;

 protected:
  void Awake() override;

 private:
  std::string key_;
  int number_ = 0;
};

}  // namespace Korvi::Save

#pragma once
#include <string>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/settings/SettingsStore.h"

namespace Korvi {

// A bool kept in the settings store as the integer 1 or 0 (only 1 reads as true): read
// once here, written on every change. Starting from false, a true value is written back
// at once.
class RecordBoolProperty : public engine::ReactiveProperty<bool> {
 public:
  RecordBoolProperty(std::string key, bool initialValue) : _key(std::move(key)) {
    SetValue(engine::Settings::GetInt(_key, initialValue ? 1 : 0) == 1);
  }

 protected:
  void StoreValue(const bool& value) override {
    engine::ReactiveProperty<bool>::StoreValue(value);
    engine::Settings::SetInt(_key, value ? 1 : 0);
  }

 private:
  std::string _key;
};

}  // namespace Korvi

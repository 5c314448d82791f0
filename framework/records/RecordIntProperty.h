#pragma once
#include <string>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/settings/SettingsStore.h"

namespace Korvi {

// An int kept in the settings store under one key: read once here, written on every
// change. Starting from 0, the first value is written back only when it differs.
class RecordIntProperty : public engine::ReactiveProperty<int> {
 public:
  RecordIntProperty(std::string key, int initialValue) : _key(std::move(key)) {
    SetValue(engine::Settings::GetInt(_key, initialValue));
  }

 protected:
  void StoreValue(const int& value) override {
    engine::ReactiveProperty<int>::StoreValue(value);
    engine::Settings::SetInt(_key, value);
  }

 private:
  std::string _key;
};

}  // namespace Korvi

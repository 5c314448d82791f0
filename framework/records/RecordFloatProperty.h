#pragma once
#include <string>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/settings/SettingsStore.h"

namespace Korvi {

// A float kept in the settings store under one key: read once here, written on every
// change. Starting from 0, the first value is written back only when it differs.
class RecordFloatProperty : public engine::ReactiveProperty<float> {
 public:
  RecordFloatProperty(std::string key, float initialValue) : _key(std::move(key)) {
    SetValue(engine::Settings::GetFloat(_key, initialValue));
  }

 protected:
  void StoreValue(const float& value) override {
    engine::ReactiveProperty<float>::StoreValue(value);
    engine::Settings::SetFloat(_key, value);
  }

 private:
  std::string _key;
};

}  // namespace Korvi

#pragma once
#include <string>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/settings/SettingsStore.h"

namespace Korvi {

// A text kept in the settings store under one key: read once here, written on every
// change. A fresh property has no text at all, so the value read is always written
// back.
class RecordStringProperty : public engine::ReactiveProperty<std::string> {
 public:
  RecordStringProperty(std::string key, const std::string& initialValue) : _key(std::move(key)) {
    // Every text differs from "no text": store the first value even when it is empty.
    SetValueAndForceNotify(engine::Settings::GetString(_key, initialValue));
  }

 protected:
  void StoreValue(const std::string& value) override {
    engine::ReactiveProperty<std::string>::StoreValue(value);
    engine::Settings::SetString(_key, value);
  }

 private:
  std::string _key;
};

}  // namespace Korvi

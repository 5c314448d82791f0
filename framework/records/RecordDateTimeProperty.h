#pragma once
#include <string>
#include <string_view>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/settings/SettingsStore.h"
#include "framework/time/DateTime.h"

namespace Korvi {

// A date and time kept in the settings store as text in Format (seconds, no zone):
// read once here, written on every change. Starting from the minimum date, the
// first value is written back only when it differs. A stored text that is not in
// Format throws FormatException here.
class RecordDateTimeProperty : public engine::ReactiveProperty<DateTime> {
 public:
  static constexpr std::string_view Format = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";

  RecordDateTimeProperty(std::string key, const DateTime& initialValue) : _key(std::move(key)) {
    SetValue(DateTime::ParseExact(engine::Settings::GetString(_key, initialValue.ToString(Format)), Format));
  }

 protected:
  void StoreValue(const DateTime& value) override {
    engine::ReactiveProperty<DateTime>::StoreValue(value);
    engine::Settings::SetString(_key, value.ToString(Format));
  }

 private:
  std::string _key;
};

}  // namespace Korvi

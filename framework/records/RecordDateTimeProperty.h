#pragma once
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/settings/SettingsStore.h"
#include "framework/time/DateTime.h"

namespace Korvi {

// A date and time kept in the settings store as text in Format (seconds, no zone):
// read once here, written on every change. Starting from the minimum date, the
// first value is written back only when it differs. A stored text that is not in
// Format gives the default, with a warning: one corrupt setting must not stop its owner.
class RecordDateTimeProperty : public engine::ReactiveProperty<DateTime> {
 public:
  static constexpr std::string_view Format = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";

  RecordDateTimeProperty(std::string key, const DateTime& initialValue) : _key(std::move(key)) {
    const std::string stored = engine::Settings::GetString(_key, initialValue.ToString(Format));
    DateTime value = initialValue;
    try {
      value = DateTime::ParseExact(stored, Format);
    } catch (const FormatException&) {
      engine::Log::Warning("Stored date \"{}\" of setting \"{}\" is unreadable; using the default", stored, _key);
    }
    SetValue(value);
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

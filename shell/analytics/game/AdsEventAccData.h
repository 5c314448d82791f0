#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "framework/save/ISaveable.h"

namespace zolt {

// Per-occurrence ad counts ("rv_view_revive" -> 3), saved as "ads_event_acc" with
// 16-bit values. A count stops at the 16-bit maximum instead of wrapping negative.
class AdsEventAccData : public Korvi::Save::ISaveable {
 public:
  static constexpr const char* kKey = "ads_event_acc";

  std::string Key() const override { return kKey; }
  Korvi::Save::SaveDict GetSaveData() override;
  // Integer values of any width are taken, clamped to 16 bits; other values and
  // keys absent from the save leave no entry.
  void Load(const Korvi::Save::SaveDict* saveData) override;

  // Adds one (a missing entry starts at 0) and gives the new count.
  int16_t Increase(const std::string& key);
  int16_t Get(const std::string& key) const;

 private:
  std::map<std::string, int16_t> data_;
};

}  // namespace zolt

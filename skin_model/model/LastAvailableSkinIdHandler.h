#pragma once
#include "engine/reactive/Subscription.h"
#include "framework/records/RecordIntProperty.h"

namespace zolt {

class Equipment;
class IItemPossessionChecker;

// Remembers, in "last_available_skin_id", the last skin that was equipped while
// the player owned it.
class LastAvailableSkinIdHandler {
 public:
  static constexpr const char* kKey = "last_available_skin_id";

  LastAvailableSkinIdHandler() : lastAvailableSkinId_(kKey, -1) {}

  int LastAvailableSkinId() const { return lastAvailableSkinId_.Value(); }
  // Follows the "skin" slot for the rest of the run, the current skin at once.
  void StartHandling(const Equipment& equipment, const IItemPossessionChecker& possession);

 private:
  Korvi::RecordIntProperty lastAvailableSkinId_;
  engine::Subscription subscription_;
};

}  // namespace zolt

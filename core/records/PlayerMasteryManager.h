#pragma once
#include <memory>

#include "framework/records/RecordIntProperty.h"

namespace zolt {

// A stored mastery level read by the normal dealing rule.
class PlayerMasteryManager {
 public:
  void Initialize();
  int MasteryLevel() const { return _masteryLevel ? _masteryLevel->Value() : 0; }
  // Nothing in the game calls this yet.
  void RecordScore(int score);

 private:
  std::unique_ptr<Korvi::RecordIntProperty> _masteryLevel;
  std::unique_ptr<Korvi::RecordIntProperty> _lastScore;
};

}  // namespace zolt

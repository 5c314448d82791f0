#pragma once
#include "engine/reactive/Event.h"

namespace zolt {

// The score to beat that the level bar marks; -1 means there is none.
class IScoreTargeter {
 public:
  static constexpr int kNoTarget = -1;

  virtual ~IScoreTargeter() = default;
  virtual int TargetScore() const = 0;
  // Raised with the new target whenever it is set.
  virtual engine::Event<int>& OnTargetScoreUpdated() = 0;
};

}  // namespace zolt

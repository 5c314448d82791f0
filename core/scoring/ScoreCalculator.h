#pragma once
#include <cstdint>

#include "core/events/ScoreDetail.h"

namespace zolt {

struct PlacingPayload;

// The combo and line rules of one placement. A combo is an unbroken run of
// placements that each clear at least one line.
class ScoreCalculator {
 public:
  ScoreDetail GetScore(const PlacingPayload& payload);
  // 10 + 20 + ... + 10n: the line points of n lines without a combo.
  static int32_t ClusterClearScore(int32_t n);
  void Reset() { _prevCleared = false; }

  int32_t ComboValue() const { return _comboCounter; }
  bool PrevCleared() const { return _prevCleared; }

 private:
  int32_t _comboCounter = 1;
  bool _prevCleared = false;
};

}  // namespace zolt

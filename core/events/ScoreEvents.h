/*
 * Carries scoring and level-up news over the event bus, with separate events for the start and the
 * end of the level-up effect.
 */
#pragma once
#include "core/events/ScoreDetail.h"
#include "core/events/TesselEvent.h"

namespace zolt {

class GetScoreEvent : public TesselEvent {
 public:
  // Copies the detail, so later changes to the caller's record do not reach handlers.
  explicit GetScoreEvent(const ScoreDetail& detail) : Detail(detail) {}
  ScoreDetail Detail;
};

class InGameLevelUp : public TesselEvent {
 public:
  InGameLevelUp(int l = 0, int e = 0) : level(l), exp(e) {}
  int level;
  int exp;
};

class LevelUpEffectStart : public TesselEvent {
 public:
  explicit LevelUpEffectStart(int l = 0) : level(l) {}
  int level;
};

class LevelUpEffectDone : public TesselEvent {
 public:
  explicit LevelUpEffectDone(int l = 0) : level(l) {}
  int level;
};

}  // namespace zolt

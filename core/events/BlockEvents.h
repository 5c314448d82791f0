/*
 * Carries news about blocks over the event bus, from generation to removal. The block pointers are
 * not owned and start null, so the raiser fills them in before broadcasting.
 */
#pragma once
#include "core/events/TesselEvent.h"
#include "engine/core/Math.h"

namespace zolt {

class BlockObject;

class BlockRemovingSequenceStart : public TesselEvent {
 public:
  BlockObject* blockObject = nullptr;
  engine::Vec3 position;
  engine::Color effectColor;
};

class CoinBlockRemoved : public TesselEvent {
 public:
  BlockObject* blockObject = nullptr;
  engine::Vec2Int coords;
  int timeLeft = 0;
};

class CoinBlockDestroyed : public TesselEvent {
 public:
  BlockObject* blockObject = nullptr;
};

class CoinBlockGenerated : public TesselEvent {
 public:
  enum class Type { LevelUp = 0, Loaded = 1 };
  BlockObject* targetBlock = nullptr;
  Type type = Type::LevelUp;
};

// Separate from CoinBlockGenerated: the bus matches the exact class, so subscribers to one do not
// receive the other.
class CoinBlockObjectGenerated : public TesselEvent {
 public:
  BlockObject* targetBlock = nullptr;
};

}  // namespace zolt

#pragma once
#include <functional>

#include "engine/reactive/Subscription.h"

namespace zolt {

// The player's rank as the skin locks read it; the core's rank records provide it.
class IPlayerRankSource {
 public:
  virtual ~IPlayerRankSource() = default;
  virtual int CurrentRank() const = 0;
  // Called once per rank gained, in increasing order, in subscription order.
  [[nodiscard]] virtual engine::Subscription SubscribeRankUp(std::function<void(int rank)> handler) = 0;
};

}  // namespace zolt

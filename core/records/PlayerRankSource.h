#pragma once
#include "core/events/GameEvents.h"
#include "engine/reactive/Event.h"
#include "skin_model/model/IPlayerRankSource.h"

namespace zolt {

class RankManager;

// The rank records as the skin locks read them: the current rank, and the bus's
// rank-ups relayed in their order.
class PlayerRankSource : public IPlayerRankSource {
 public:
  explicit PlayerRankSource(const RankManager& rankManager);
  ~PlayerRankSource() override;
  PlayerRankSource(const PlayerRankSource&) = delete;
  PlayerRankSource& operator=(const PlayerRankSource&) = delete;

  int CurrentRank() const override;
  engine::Subscription SubscribeRankUp(std::function<void(int rank)> handler) override;

 private:
  void OnRankUp(const RankUpEvent& e);

  const RankManager& rankManager_;
  engine::Event<int> rankUp_;
};

}  // namespace zolt

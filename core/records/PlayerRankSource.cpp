/*
 * Relays rank-up events from the broadcaster to its own subscribers as plain rank numbers, and
 * reads the current rank straight from the rank manager, which must outlive it.
 */
#include "core/records/PlayerRankSource.h"

#include "core/events/EventBroadcaster.h"
#include "core/records/RankManager.h"

namespace zolt {

PlayerRankSource::PlayerRankSource(const RankManager& rankManager) : rankManager_(rankManager) {
  EventBroadcaster::Subscribe(this, &PlayerRankSource::OnRankUp);
}

// Mirrors the constructor, so the broadcaster keeps no handler of a destroyed object.
PlayerRankSource::~PlayerRankSource() { EventBroadcaster::Unsubscribe(this, &PlayerRankSource::OnRankUp); }

int PlayerRankSource::CurrentRank() const { return rankManager_.Rank(); }

engine::Subscription PlayerRankSource::SubscribeRankUp(std::function<void(int rank)> handler) {
  return rankUp_.Subscribe(std::move(handler));
}

void PlayerRankSource::OnRankUp(const RankUpEvent& e) { rankUp_.Invoke(e.rank); }

}  // namespace zolt

/*
 * Asks the manager for conversions from two sources: the level-up event, heard between OnEnable
 * and OnDisable, and a key polled in Update.
 */
#include "features/coinblocks/CoinBlockGenerator.h"

#include <algorithm>

#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "core/records/RemoteConfigFetcher.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "features/coinblocks/CoinBlockManager.h"

namespace zolt {

CoinBlockGenerator::~CoinBlockGenerator() { OnDisable(); }

// Level 1 gives 2 blocks, level 4 gives 4 and level 9 gives 5.
int CoinBlockGenerator::CountForLevel(int level) { return std::clamp(level, 2, 5); }

void CoinBlockGenerator::OnEnable() {
  if (subscribed_) return;
  EventBroadcaster::Subscribe<LevelUpEffectDone>(this, &CoinBlockGenerator::OnLevelUpEffectDone);
  subscribed_ = true;
}

void CoinBlockGenerator::OnDisable() {
  if (!subscribed_) return;
  EventBroadcaster::Unsubscribe<LevelUpEffectDone>(this, &CoinBlockGenerator::OnLevelUpEffectDone);
  subscribed_ = false;
}

void CoinBlockGenerator::OnLevelUpEffectDone(const LevelUpEffectDone& e) {
  // Read at each level-up, so a changed value counts from the next one on without subscribing
  // again.
  if (RemoteConfigFetcher::GetIntValue(kRemoteKey) == 0) return;
  _coinBlockManager->MakeBlocksToCoinBlock(CountForLevel(e.level));
}

void CoinBlockGenerator::Update() {
  // This path does not look at the remote switch.
  if (engine::Engine::Current()->input().GetKeyDown(engine::Key::A)) _coinBlockManager->MakeBlocksToCoinBlock(1);
}

}  // namespace zolt

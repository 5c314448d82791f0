#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "features/items/ItemPossessionChecker.h"
#include "features/items/TimeLimitItemManager.h"
#include "framework/economy/items/ItemManager.h"
#include "home/collection/CollectionHome.h"

namespace engine {
class Engine;
}

namespace zolt {

class AdsManager;
class SkinSystemBoot;
struct NormalGameServices;

// The records the home's skin side needs beyond the skin system, kept for the run
// on the persistent scene: the skins as items and whether the player owns one now.
class CollectionRecords : public engine::Component {
 public:
  CollectionRecords();
  ~CollectionRecords() override;

  // Null when the skin system or the balances are not booted.
  static CollectionRecords* Create(engine::Engine& engine, NormalGameServices& services, AdsManager* ads);

  const CollectionHomeConfig& Config() const { return config_; }

 private:
  Korvi::ItemSystem::ItemManager items_;
  TimeLimitItemManager timeLimits_;
  ItemPossessionChecker possession_;
  CollectionHomeConfig config_;
};

}  // namespace zolt

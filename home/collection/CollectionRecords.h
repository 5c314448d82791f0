#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "home/collection/CollectionHome.h"

namespace engine {
class Engine;
}

namespace zolt {

class AdsManager;
class SkinSystemBoot;
struct NormalGameServices;

// The records the home's skin side needs beyond the skin system, kept for the run
// on the persistent scene.
class CollectionRecords : public engine::Component {
 public:
  CollectionRecords();
  ~CollectionRecords() override;

  // Null when the skin system or the balances are not booted.
  static CollectionRecords* Create(engine::Engine& engine, NormalGameServices& services, AdsManager* ads);

  const CollectionHomeConfig& Config() const { return config_; }

 private:
  CollectionHomeConfig config_;
};

}  // namespace zolt

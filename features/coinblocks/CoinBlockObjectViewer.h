#pragma once
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/events/BlockEvents.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"

namespace zolt {

class BlockObject;
class CoinBlockDestroyTimer;
class CoinBlockManager;
class CoinBlockObject;

// Puts a coin overlay with its countdown on every coin block. A block converted by
// a level-up first gets a ray flying in from the level display; a loaded one gets
// its overlay at once.
class CoinBlockObjectViewer : public engine::Component {
 public:
  static constexpr float kRayMaxDelaySeconds = 0.5f;
  static constexpr float kRaySeconds = 0.5f;
  static constexpr int kRayLingerMs = 3000;

  struct Parts {
    engine::Prefab overlayTemplate;  // a CoinBlockObject
    engine::Prefab rayTemplate;
    engine::Vec3 rayStartPosition;
    CoinBlockDestroyTimer* timer = nullptr;
    CoinBlockManager* manager = nullptr;  // tells a ray whose coin is gone
  };
  explicit CoinBlockObjectViewer(Parts parts) : p_(std::move(parts)) {}
  ~CoinBlockObjectViewer() override;

  // Shows an overlay on a coin block at once.
  void GenerateCoinBlockOn(BlockObject& block);

  CoinBlockObject* OverlayOf(const BlockObject* block) const;
  size_t OverlayCount() const { return _coinBlockObjects.size(); }
  int RaysInFlight() const { return raysInFlight_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCoinBlockGenerated(const CoinBlockGenerated& e);
  void OnTimerUpdated(BlockObject* block, int time);
  void SendRay(BlockObject& block);
  engine::Task<> DestroyLater(engine::GameObject* go, int ms);

  Parts p_;
  std::unordered_map<const BlockObject*, CoinBlockObject*> _coinBlockObjects;
  std::unordered_map<CoinBlockObject*, engine::Subscription> overlayDone_;
  std::optional<Korvi::ObjectPool<CoinBlockObject>> _coinBlockObjectPool;
  engine::Subscription timerSub_;
  int raysInFlight_ = 0;
  bool subscribed_ = false;
};

}  // namespace zolt

#pragma once
#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace zolt {

class BlockRemovingSequenceStart;

// Bursts a particle effect, in the removed block's effect colour, wherever a line
// clear starts removing a block. Keeps a warm pool so a large clear does not stall.
class InGameVFXLayer : public engine::Component {
 public:
  static constexpr int kPrewarmCount = 60;
  static constexpr int kReturnAfterMs = 2000;

  explicit InGameVFXLayer(engine::Prefab particleTemplate) : _template(std::move(particleTemplate)) {}

  void SetBlockRemovalParticle(engine::Prefab particleTemplate);

  size_t PoolSize() const { return _particlePool.size(); }
  int MadeCount() const { return _made; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBlockRemovingSequenceStart(const BlockRemovingSequenceStart& e);
  engine::GameObject& MakeOne();
  void Prewarm();

  engine::Prefab _template;
  std::deque<engine::GameObject*> _particlePool;
  bool _subscribed = false;
  int _made = 0;
  // Bumped by each prewarm, so an older one stops.
  int _prewarmRun = 0;
};

}  // namespace zolt

#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/events/BlockEvents.h"
#include "engine/async/Task.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioClipObject.h"

namespace engine {
class Camera;
}

namespace zolt {

class GameBoardObject;
class InGameCurrencyUI;

// The coin blocks' effects and sounds: a flash when an overlay shows, a coin flying
// to the coin counter with the amount won when one is cleared, a puff when a coin
// runs out. It hides the block's own picture while the overlay covers it.
class CoinBlockEffector : public engine::Component {
 public:
  static constexpr const char* kCoinDestination = "ingame_coin";
  static constexpr int kEffectLifeMs = 1000;
  static constexpr int kClearDelayMs = 100;
  static constexpr int kTextLifeMs = 2000;
  static constexpr float kCoinSize = 200;

  struct Parts {
    engine::Prefab shownEffect;
    engine::Prefab removedEffect;  // a CoinBlockRemovedEffect
    engine::Prefab runOutEffect;
    GameBoardObject* board = nullptr;
    engine::Camera* camera = nullptr;
    const Korvi::AudioClipObject* shownSound = nullptr;
    const Korvi::AudioClipObject* clearSound = nullptr;
    const Korvi::AudioClipObject* justClearSound = nullptr;
    const Korvi::AudioClipObject* runOutSound = nullptr;
    std::shared_ptr<const engine::Sprite> coinSprite;
    // The game screen's coin counter, looked up when needed (it may come and go
    // with the scene's other parts); without one no coin flies.
    std::function<InGameCurrencyUI*()> coinCounter;
  };
  explicit CoinBlockEffector(Parts parts) : p_(std::move(parts)) {}
  ~CoinBlockEffector() override;

  size_t PendingClears() const { return pending_.size(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnObjectGenerated(const CoinBlockObjectGenerated& e);
  void OnCoinBlockRemoved(const CoinBlockRemoved& e);
  void OnSequenceStart(const BlockRemovingSequenceStart& e);
  void OnCoinBlockDestroyed(const CoinBlockDestroyed& e);
  engine::Task<> PlayCleared(CoinBlockRemoved e);
  engine::GameObject& Spawn(const engine::Prefab& prefab, engine::Vec3 at, int lifeMs);
  engine::Task<> DestroyLater(engine::GameObject* go, int ms);
  void Play(const Korvi::AudioClipObject* clip, engine::GameObject* source);

  Parts p_;
  std::vector<CoinBlockRemoved> pending_;  // cleared, waiting for their removal sequence
  bool subscribed_ = false;
};

}  // namespace zolt

#pragma once
#include "core/result/GameOverUI.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}
namespace Korvi {
struct AudioClipObject;
class IAudioClipObjectPlayer;
}  // namespace Korvi

namespace zolt {

class LevelUpEffectStart;

// The confetti and level-up bursts of the game screen.
class InGameUIParticle : public engine::Component {
 public:
  using GameOverState = GameOverUI::GameOverState;

  struct Parts {
    engine::ParticleSystem* gameOverParticle = nullptr;
    engine::ParticleSystem* levelUpParticle = nullptr;
    engine::ParticleSystem* missionCompleteParticle = nullptr;
    Korvi::IAudioClipObjectPlayer* globalAudioPlayer = nullptr;
    const Korvi::AudioClipObject* confettiAudio = nullptr;
  };
  explicit InGameUIParticle(Parts parts) : p_(parts) {}
  ~InGameUIParticle() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The result screens' and the first-game tutorial's notices: the score was
  // shown, a mission was completed, the tutorial ended.
  void OnScoreShown(GameOverState state);
  void OnMissionComplete();
  void OnTutorialComplete();
  void OnLevelUpEffectStart(const LevelUpEffectStart&);
  void Listen(bool on);
  void Confetti();

  Parts p_;
  bool started_ = false;
  bool listening_ = false;
  engine::Subscription tutorialComplete_, scoreShown_, missionComplete_;
};

}  // namespace zolt

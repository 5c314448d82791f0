#pragma once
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
  // How a game ended, as the result screens tell it.
  enum class GameOverState { NORMAL = 0, DAILY_BEST = 1, GLOBAL_BEST = 2, CLEAR = 3, FAILED = 4 };

  struct Parts {
    engine::ParticleSystem* gameOverParticle = nullptr;
    engine::ParticleSystem* levelUpParticle = nullptr;
    engine::ParticleSystem* missionCompleteParticle = nullptr;
    Korvi::IAudioClipObjectPlayer* globalAudioPlayer = nullptr;
    const Korvi::AudioClipObject* confettiAudio = nullptr;
  };
  explicit InGameUIParticle(Parts parts) : p_(parts) {}
  ~InGameUIParticle() override;

  // Hooks for the result screens and the first-game tutorial, which raise these
  // notices: the score was shown, a mission was completed, the tutorial ended.
  void OnScoreShown(GameOverState state);
  void OnMissionComplete();
  void OnTutorialComplete();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLevelUpEffectStart(const LevelUpEffectStart&);
  void Listen(bool on);
  void Confetti();

  Parts p_;
  bool started_ = false;
  bool listening_ = false;
  engine::Subscription tutorialComplete_;
};

}  // namespace zolt

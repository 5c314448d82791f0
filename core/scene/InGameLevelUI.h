#pragma once
#include <deque>
#include <functional>

#include "core/scene/ILevelUpEffectPlayer.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/tween/TweenHandle.h"
#include "skin_model/model/TrophyAnimationInvoker.h"

class ProgressBarUI;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zolt {

class BonusBubble;
class Equipment;
class IScoreTargeter;
class InGameConfig;
class InGameGaugeIndicator;
class InGameLevelController;

// The level bar above the board: the level text, the experience bar, the
// multiplier and the marker of the score to beat. A level-up fills the bar, plays
// the level-up effect (LevelUpEffectStart when it shows, LevelUpEffectDone when it
// is over, both on the bus) and starts the bar of the next level.
class InGameLevelUI : public TrophyAnimationInvoker {
 public:
  struct Parts {
    ProgressBarUI* progressBar = nullptr;  // required
    engine::Text* levelText = nullptr;     // required
    BonusBubble* bonusBubble = nullptr;    // the multiplier; may be null
    engine::Image* barBack = nullptr;
    engine::Image* barEmpty = nullptr;
    engine::Image* barFilled = nullptr;
    engine::Image* indicatorImage = nullptr;
    InGameGaugeIndicator* scoreTargetIndicator = nullptr;
    engine::Text* levelUpText = nullptr;  // the bar's own level-up effect; may be null
    const InGameConfig* inGameConfig = nullptr;  // null: the effect is on
    const Equipment* equipment = nullptr;
  };
  explicit InGameLevelUI(Parts parts) : p_(parts) {}
  ~InGameLevelUI() override;

  // targeter may be null (no marker).
  void Initialize(InGameLevelController& levelController, IScoreTargeter* scoreTargeter);
  void FetchLevel();
  void HandleTargetScoreIndicator(int target);

  bool PlayingLevelUpSequence() const { return _playingLevelUpSequence; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The bar's own effect, one at a time in arrival order.
  class PlainLevelUpEffect : public ILevelUpEffectPlayer {
   public:
    explicit PlainLevelUpEffect(InGameLevelUI& owner) : owner_(owner) {}
    void PlayLevelUpEffect(int level, int bonus, std::function<void()> onAppear,
                           std::function<void()> onComplete) override;
    // hideText false once the scene is being torn down (the label may be gone).
    void Stop(bool hideText);

   private:
    struct Request {
      int level;
      int bonus;
      std::function<void()> onAppear;
      std::function<void()> onComplete;
    };
    void PlayHead();
    InGameLevelUI& owner_;
    std::deque<Request> queue_;
    engine::SequenceHandle sequence_;
  };

  void OnExperienceUpdated(int experience);
  void OnLevelUp(int level, int experienceLeft);
  void OnLevelReset();
  void PlayLevelUpEffect(int level);
  void UpdateProgressBar();

  Parts p_;
  InGameLevelController* _inGameLevelController = nullptr;
  IScoreTargeter* _scoreTargeter = nullptr;
  bool _playingLevelUpSequence = false;
  PlainLevelUpEffect plainEffect_{*this};
  engine::CompositeSubscription subscriptions_;
  engine::Subscription theme_;
};

}  // namespace zolt

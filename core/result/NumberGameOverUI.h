#pragma once
#include <string>

#include "core/result/GameOverUI.h"
#include "engine/reactive/Subscription.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"

namespace Korvi {
struct AudioClipObject;
}
namespace KorviCorp::UI {
class UIElementGroup;
}
namespace engine {
class Button;
class GameObject;
class Image;
class LocalizedText;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace zolt {

class IInGameCoinCounter;

class NumberGameOverHandler;

// The target-score result: clear or fail, a star filled to the share of the target
// reached, then the coins (cleared) or a retry button (failed).
class NumberGameOverUI : public GameOverUI {
 public:
  static constexpr const char* COIN_SPRITE_TEXT = "<size=85><sprite=0></size>";
  static constexpr const char* kPercentSuffix = "<size=90>%</size>";
  static constexpr const char* kClearKey = "result_clear";
  static constexpr const char* kFailKey = "result_fail";

  // Scene data; any may be null (that part is then skipped).
  struct Parts {
    KorviCorp::UI::UIElementGroup* clearMessageGroup = nullptr;
    KorviCorp::UI::UIElementGroup* footerGroup = nullptr;
    engine::GameObject* retryObject = nullptr;
    engine::GameObject* coinResultObject = nullptr;
    engine::Transform* starTransform = nullptr;
    engine::Image* starFilled = nullptr;  // its own material's "_Exposure" flashes
    engine::ParticleSystem* starParticle = nullptr;
    engine::Text* percentText = nullptr;
    engine::Button* retryButton = nullptr;
    engine::Button* dailyChallengeButton = nullptr;
    engine::Text* coinAmountText = nullptr;
    const Korvi::AudioClipObject* clearAudio = nullptr;
    engine::LocalizedText* resultLabel = nullptr;
    // The game screen's coin counter, counted to the balance that holds the game's
    // coins when they show (null: none).
    IInGameCoinCounter* coinUi = nullptr;
  };
  explicit NumberGameOverUI(Parts parts) : p_(parts) {}
  ~NumberGameOverUI() override;

  void Initialize(NumberGameOverHandler& handler);

  // The share of the target reached; a game without a target is not cleared.
  static double Rate(int score, int target);
  // The percent the count ends on: the share truncated, at most 100.
  static int PercentShown(double rate);
  static std::string PercentText(int v);
  bool Cleared() const { return clear_; }

 protected:
  engine::Task<> Play() override;
  void OnDestroy() override;

 private:
  void FillStar(double rate);
  void PercentTextTween(int endValue, float duration, engine::SequenceHandle& seq);
  void PercentTextFadeOutTween();
  void SetExposure(float v);

  Parts p_;
  NumberGameOverHandler* handler_ = nullptr;
  int _coin = 0;
  bool clear_ = false;
  engine::Subscription completeSub_, restartSub_;
  engine::ComponentRef<engine::Button> retryRef_, homeRef_;  // may go first at teardown
  int retryListener_ = 0, homeListener_ = 0;
  engine::SequenceHandle starSequence_;
  engine::TweenHandle fadeTween_, fadeScaleTween_;
};

}  // namespace zolt

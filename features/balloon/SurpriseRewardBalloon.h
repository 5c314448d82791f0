#pragma once
#include "engine/reactive/Event.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "features/balloon/SurpriseReward.h"
#include "shell_base/ads/IRewardedAdProvider.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace zolt {

// A balloon carrying a reward across the game screen: in from the left, a rest in
// the middle, out to the right, then gone. Tappable only in play; the game-over
// rescues destroy it.
class SurpriseRewardBalloon : public engine::Component, public IRewardedAdProvider {
 public:
  static constexpr float kInSeconds = 15;
  static constexpr float kRestSeconds = 2;
  static constexpr float kOutSeconds = 15;
  // The button's size on the 1080 x 1920 canvas.
  static constexpr float kButtonWidth = 200;
  static constexpr float kButtonHeight = 260;

  engine::Event<SurpriseRewardBalloon&> OnClick;
  engine::Event<const AdsPlacement*>& OnAdShown() override { return _onAdShown; }

  const SurpriseReward& Reward() const { return _reward; }
  void FetchReward(SurpriseReward reward) { _reward = std::move(reward); }
  void SetCamera(engine::Camera* camera) { _camera.Reset(camera); }
  // Scene data, set in the template.
  void SetParts(engine::RectTransform* buttonRect, engine::Button* button);

  void Play();
  void InvokeOnClick();
  void Remove();
  void ResumeSequence();

  bool Paused() const { return _paused; }
  // Destroyed or on its way out: nothing may resume or reward it.
  bool Removed() const { return _removed; }
  engine::Button* GetButton() const;

  // The app's balloon: a sprite-drawn button on its own canvas.
  static engine::Prefab DefaultTemplate();

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  SurpriseReward _reward;
  engine::RectTransform* _buttonRect = nullptr;
  // The button's object is a child: it may be gone when this one is destroyed.
  engine::ComponentRef<engine::Button> _button;
  engine::ComponentRef<engine::Camera> _camera;
  float _srcX = 0, _midX = 0, _dstX = 0;
  engine::SequenceHandle _sequence;
  engine::Event<const AdsPlacement*> _onAdShown;
  engine::CompositeSubscription _subscriptions;
  int _clickListener = 0;
  bool _paused = false;
  bool _removed = false;
};

}  // namespace zolt

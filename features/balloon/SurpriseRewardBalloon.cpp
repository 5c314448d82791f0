/*
 * Flies a reward balloon through the world while a canvas button follows it to take taps. The
 * generator instantiates the template, sets the reward and camera, then calls Play, which starts
 * the tween; LateUpdate projects the tweened position onto the canvas. A tap pauses the flight and
 * raises OnClick, after which the receiver has to call ResumeSequence or Remove, or the balloon
 * stays where it is. The end of the flight, a game-over rescue and a paid reward all finish in
 * Remove.
 */
#include "features/balloon/SurpriseRewardBalloon.h"

#include <cmath>

#include "core/environment/GamePlacementStack.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"

namespace zolt {

namespace {
using Placement = GamePlacementStack::Placement;

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
// Over the game screen, under the popups of the scene's UI frame.
constexpr int kSortingOrder = 15000;
// Where the balloon floats, as a fraction of the screen's height.
constexpr float kViewportY = 0.62f;

// A red balloon on a short string.
std::shared_ptr<engine::Sprite> BalloonSprite() {
  // Painted on the first call and shared by later balloons.
  static std::shared_ptr<const engine::Sprite> sprite = engine::ProceduralSprites::WholeTexture(
      engine::ProceduralSprites::Paint("surprise_balloon", 100, 130, [](float u, float v) {
        const float dx = (u - 0.5f) / 0.45f, dy = (v - 0.62f) / 0.36f;
        const float r = dx * dx + dy * dy;
        if (r <= 1) {
          const float shine = (u < 0.4f && v > 0.75f && r < 0.5f) ? 0.3f : 0.0f;
          return engine::Color(0.92f + shine * 0.2f, 0.25f + shine, 0.3f + shine, 1);
        }
        // The string runs up to v = 0.27, just past the ellipse's lowest point at 0.62 - 0.36 =
        // 0.26, so no gap shows between them.
        if (std::fabs(u - 0.5f) < 0.015f && v < 0.27f) return engine::Color(0.4f, 0.4f, 0.45f, 1);
        return engine::Color(0, 0, 0, 0);
      }));
  return std::const_pointer_cast<engine::Sprite>(sprite);
}
}  // namespace

void SurpriseRewardBalloon::SetParts(engine::RectTransform* buttonRect, engine::Button* button) {
  _buttonRect = buttonRect;
  _button.Reset(button);
}

engine::Button* SurpriseRewardBalloon::GetButton() const { return _button.get(); }

void SurpriseRewardBalloon::Start() {
  if (_button) _clickListener = _button->onClick.AddListener([this] { InvokeOnClick(); });
  _subscriptions.Add(GamePlacementStack::CurrentReactive().Subscribe([this](Placement at) {
    if (_button) _button->SetInteractable(at == Placement::INGAME);
    if (at == Placement::OVER_INTERRUPT) Remove();
  }));
}

void SurpriseRewardBalloon::OnDestroy() {
  _subscriptions.Clear();
  // An id of 0 means Start never added the listener.
  if (_button && _clickListener) _button->onClick.RemoveListener(_clickListener);
  _sequence.Kill();
}

void SurpriseRewardBalloon::Play() {
  engine::Camera* camera = _camera.get();
  engine::Transform& t = transform();
  const engine::Vec3 at = t.position();
  if (camera) {
    // The distance from the camera along z, so that the viewport fractions are converted at the
    // balloon's own depth. Without a camera the three x values stay 0 and the balloon waits out
    // its 32 seconds there.
    const float d = at.z - camera->transform().position().z;
    _srcX = camera->ViewportToWorldPoint({-0.1f, 0, d}).x;
    _midX = camera->ViewportToWorldPoint({0.5f, 0, d}).x;
    _dstX = camera->ViewportToWorldPoint({1.1f, 0, d}).x;
  }
  t.SetPosition({_srcX, at.y, at.z});
  _sequence = engine::Tween::Sequence();
  _sequence.Append(engine::Tween::Move(t, {_midX, at.y, at.z}, kInSeconds).SetEase(engine::Ease::OutQuad))
      .AppendInterval(kRestSeconds)
      .Append(engine::Tween::Move(t, {_dstX, at.y, at.z}, kOutSeconds).SetEase(engine::Ease::InQuad))
      .OnComplete([this] { Remove(); });
  _sequence.SetLink(gameObject());
  // Passes the address of a member, so FetchReward must come before Play and a listener may use
  // the pointer only while the balloon lives.
  _onAdShown.Invoke(&_reward.rewardAdsPlacement);
}

void SurpriseRewardBalloon::LateUpdate() {
  engine::Camera* camera = _camera.get();
  if (!_buttonRect || !camera) return;
  const engine::Vec3 vp = camera->WorldToViewportPoint(transform().position());
  // Offsets from the canvas centre. At viewport x -0.1 this gives -648, so the 200-wide button
  // ends at -548, just outside the left edge at -540. The height stays at 0.12 * 1920 = 230.4.
  _buttonRect->SetAnchoredPosition({(vp.x - 0.5f) * kCanvasWidth, (kViewportY - 0.5f) * kCanvasHeight});
}

void SurpriseRewardBalloon::InvokeOnClick() {
  // A tap that reaches the balloon outside play (a click from code, or one in the
  // frame the location changed) opens nothing.
  if (_removed || GamePlacementStack::CurrentReactive().Value() != Placement::INGAME) return;
  // Pause before raising the event: a handler that cannot open the popup calls ResumeSequence at
  // once, and pausing afterwards would undo that.
  _sequence.Pause();
  _paused = true;
  OnClick.Invoke(*this);
}

void SurpriseRewardBalloon::ResumeSequence() {
  if (_removed) return;
  _paused = false;
  _sequence.Play();
}

void SurpriseRewardBalloon::Remove() {
  if (_removed) return;
  // Set before Destroy, so further calls return early and Removed() already tells others to leave
  // the balloon alone.
  _removed = true;
  if (auto* engine = engine::Engine::Current()) engine->Destroy(gameObject());
}

engine::Prefab SurpriseRewardBalloon::DefaultTemplate() {
  return engine::Prefab("SurpriseRewardBalloon", [](engine::GameObject& go) {
    engine::GameObject& canvasGo = go.AddChild("ButtonCanvas");
    auto& canvas = canvasGo.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kSortingOrder);
    engine::RectTransform::Ensure(canvasGo).SetSizeDelta({kCanvasWidth, kCanvasHeight});
    engine::GameObject& buttonGo = canvasGo.AddChild("Button");
    auto& rect = engine::RectTransform::Ensure(buttonGo);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({kButtonWidth, kButtonHeight});
    // Parks the button a full canvas width left of centre, out of view until LateUpdate first
    // places it.
    rect.SetAnchoredPosition({-kCanvasWidth, (kViewportY - 0.5f) * kCanvasHeight});
    buttonGo.AddComponent<engine::Image>().SetSprite(BalloonSprite());
    auto& button = buttonGo.AddComponent<engine::Button>();
    go.AddComponent<SurpriseRewardBalloon>().SetParts(&rect, &button);
    go.AddComponent<RewardedAdsViewEventLogger>();
  });
}

}  // namespace zolt

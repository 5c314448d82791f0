/*
 * Keeps a bar of toggles and the frame's screens in step both ways: switching a toggle on shows
 * its screen, and a screen that opens switches its toggle on. OnAwake wires the toggles first,
 * then either asks the frame to show the panel or parks it through Lock. Opening, closing, locking
 * and unlocking share one slide handle, and each stops the slide in progress before placing or
 * moving the panel. The lock state is read from the config at each use, never stored here.
 */
#include "home/screen/panels/HomeFooterPanel.h"

#include "core/records/InGameConfig.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"

namespace zolt {

namespace {
engine::RectTransform* RectOf(engine::GameObject* go) { return go ? go->GetComponent<engine::RectTransform>() : nullptr; }
}  // namespace

// Without a config the panel counts as locked.
bool HomeFooterPanel::IsLocked() const { return !_p.inGameConfig || !_p.inGameConfig->FooterPanelUnlocked(); }

// Negative, since y 0 is the shown position: a height of 200 with an inset of 30 gives -230.
// Without a rect only the inset counts.
float HomeFooterPanel::GetDisappearY() const {
  const auto* rt = GetComponent<engine::RectTransform>();
  return -((rt ? rt->size().y : 0) + engine::Screen::safeArea().y);
}

float HomeFooterPanel::AnchoredY() const {
  const auto* rt = GetComponent<engine::RectTransform>();
  return rt ? rt->anchoredPosition().y : 0;
}

bool HomeFooterPanel::RaycasterOn() const { return _p.graphicRaycaster && _p.graphicRaycaster->blocksRaycasts; }

void HomeFooterPanel::SetRaycaster(bool on) {
  if (!_p.graphicRaycaster) return;
  _p.graphicRaycaster->blocksRaycasts = on;
  _p.graphicRaycaster->interactable = on;
}

void HomeFooterPanel::OnAwake() {
  Bind(_p.homeButton, "home");
  Bind(_p.collectionButton, "collection");
  Bind(_p.statisticsButton, "statistics");
  UIFrame* frame = GetUIFrame();
  if (!IsLocked() && frame)
    frame->ShowPanel(kId);
  else
    Lock();
}

// Joins one toggle to one screen; a missing toggle or frame leaves the pair unbound.
void HomeFooterPanel::Bind(engine::Toggle* toggle, const std::string& screenId) {
  UIFrame* frame = GetUIFrame();
  if (!toggle || !frame) return;
  engine::RectTransform* bar = RectOf(_p.underBar);
  engine::RectTransform* own = toggle->gameObject().GetComponent<engine::RectTransform>();
  if (frame->IsCurrentScreen(screenId)) {
    // A screen already open at binding time sets its toggle without notifying and places the bar
    // directly, so nothing is shown again or animated.
    toggle->SetIsOnWithoutNotify(true);
    if (bar && own) bar->SetAnchoredPosition({own->anchoredPosition().x, bar->anchoredPosition().y});
  }
  toggle->onValueChanged.AddListener([this, screenId, bar, own](bool on) {
    // Switching off raises the event too; only the toggle switched on may show a screen and pull
    // the bar.
    if (!on) return;
    UIFrame* f = GetUIFrame();
    if (f && !f->IsCurrentScreen(screenId)) f->ShowScreen(screenId);
    // The toggles share this tween, so the old one must stop or two would pull the bar to
    // different places.
    _underBarTween.Kill();
    if (bar && own)
      _underBarTween = engine::Tween::To<float>([bar] { return bar->anchoredPosition().x; },
                                                [bar](float x) { bar->SetAnchoredPosition({x, bar->anchoredPosition().y}); },
                                                own->anchoredPosition().x, 0.1f)
                           .SetEase(engine::Ease::InOutQuad)
                           .SetLink(*this);
  });
  if (UIScreen* screen = frame->GetScreen(screenId)) {
    // The callback holds a checked reference, so a screen opening after the toggle is gone does
    // nothing.
    engine::ComponentRef<engine::Toggle> ref(toggle);
    _subscriptions.push_back(screen->SubscribeOnOpen([ref] {
      if (engine::Toggle* t = ref.get()) t->SetIsOn(true);
    }));
  }
}

// Starts from the current height, so a slide can turn round midway. Without a rect the handle is
// empty, which callers detect with IsActive.
engine::TweenHandle HomeFooterPanel::SlideTo(float y, bool outBack) {
  _slideTween.Kill();
  auto* rt = GetComponent<engine::RectTransform>();
  if (!rt) return {};
  _slideTween = engine::Tween::To<float>([rt] { return rt->anchoredPosition().y; },
                                         [rt](float v) { rt->SetAnchoredPosition({rt->anchoredPosition().x, v}); }, y,
                                         kSlideSeconds)
                    .SetEase(outBack ? engine::Ease::OutBack : engine::Ease::InBack)
                    .SetLink(*this);
  return _slideTween;
}

// Hides first, so that a slide started by the hiding is killed before the panel jumps below the
// edge.
void HomeFooterPanel::Lock() {
  if (UIFrame* frame = GetUIFrame(); frame && frame->IsPanelShowing(kId)) frame->HidePanel(kId);
  _slideTween.Kill();
  if (auto* rt = GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({rt->anchoredPosition().x, GetDisappearY()});
  SetRaycaster(false);
  gameObject().SetActive(false);
}

void HomeFooterPanel::OpenImpl(const UIPropertiesPtr& /*properties*/) {
  if (IsLocked()) {
    if (UIFrame* frame = GetUIFrame()) frame->HidePanel(kId);
    return;
  }
  SetRaycaster(true);
  SlideTo(0, true);
}

// Input goes off at once, but the object stays active until the slide ends; with no slide to wait
// for it is deactivated immediately.
void HomeFooterPanel::CloseImpl() {
  SetRaycaster(false);
  engine::GameObject* self = &gameObject();
  engine::TweenHandle t = SlideTo(GetDisappearY(), false);
  if (t.IsActive())
    t.OnComplete([self] { self->SetActive(false); });
  else
    self->SetActive(false);
}

// OpenImpl hides the panel again while IsLocked holds, so the config must already say unlocked
// when this runs. The task ends only after the slide has, so a caller can await the whole
// entrance.
engine::Task<> HomeFooterPanel::Unlock() {
  co_await engine::BindTo(LifetimeToken());
  if (UIFrame* frame = GetUIFrame()) frame->ShowPanel(kId);
  gameObject().SetActive(true);
  if (engine::RectTransform* bar = RectOf(_p.underBar)) bar->SetAnchoredPosition({0, bar->anchoredPosition().y});
  engine::TweenHandle t = SlideTo(0, true);
  if (t.IsActive()) co_await t.AwaitCompletion();
  SetRaycaster(true);
}

void HomeFooterPanel::OnDestroy() {
  _slideTween.Kill();
  _underBarTween.Kill();
}

}  // namespace zolt

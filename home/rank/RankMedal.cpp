/*
 * Shows the rank on a medal that opens the profile, and lets another object borrow the medal.
 * OverrideParent saves the header layout, moves the medal and disables its button;
 * ReturnToOriginal puts all that back. The _lent flag pairs the two calls.
 */
#include "home/rank/RankMedal.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/frame/UIFrame.h"

namespace zolt {

void RankMedal::Awake() {
  if (engine::Button* b = _button.get())
    b->onClick.AddListener([this] {
      if (UIFrame* f = _uiFrame.get()) f->ShowPopup(kProfilePopupId);
    });
}

void RankMedal::SetRankText(int rank) {
  if (engine::Text* t = _rankText.get()) t->SetText(std::to_string(rank));
}

engine::TweenHandle RankMedal::SetRankTextWithPunch(int rank) {
  SetRankText(rank);
  engine::Image* image = _medalImage.get();
  if (!image) return {};
  // The caller gets the handle and can wait for or stop the punch; without an image the handle is
  // empty.
  return engine::Tween::PunchScale(image->transform(), {0.2f, 0.2f, 0.2f}, 0.35f, 3, 1);
}

void RankMedal::OverrideParent(engine::RectTransform& newParent) {
  auto& rt = engine::RectTransform::Ensure(gameObject());
  if (engine::Button* b = _button.get()) b->SetInteractable(false);
  // A second borrow before the return must not overwrite the header layout with the borrower's.
  if (!_lent) {
    _parent = gameObject().parent();
    _size = rt.sizeDelta();
    _anchorMin = rt.anchorMin();
    _anchorMax = rt.anchorMax();
    _anchoredPosition = rt.anchoredPosition();
    _pivot = rt.pivot();
  }
  _lent = true;
  rt.SetParent(&newParent, false);
  // Anchors on the parent's corners with a zero size delta make the medal fill its new parent
  // exactly.
  rt.SetAnchors({0, 0}, {1, 1});
  transform().SetLocalScale({1, 1, 1});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta({0, 0});
  rt.SetAnchoredPosition({0, 0});
}

void RankMedal::ReturnToOriginal() {
  // A return without a borrow would apply layout values that were never saved.
  if (!_lent) return;
  _lent = false;
  auto& rt = engine::RectTransform::Ensure(gameObject());
  if (_parent)
    if (auto* parentRect = _parent->GetComponent<engine::RectTransform>()) rt.SetParent(parentRect, false);
  rt.SetPivot(_pivot);
  rt.SetAnchors(_anchorMin, _anchorMax);
  rt.SetSizeDelta(_size);
  rt.SetAnchoredPosition(_anchoredPosition);
  transform().SetLocalScale({1, 1, 1});
  if (engine::Image* image = _medalImage.get()) {
    // The image alone pops in from zero; the root keeps scale 1.
    image->transform().SetLocalScale({0, 0, 1});
    _tween = engine::Tween::Scale(image->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
  }
  if (engine::Button* b = _button.get()) b->SetInteractable(true);
}

}  // namespace zolt

/*
 * Shows the total skin bonus and owned count, with a bar for each tier in a part that folds away.
 * Start draws the numbers once and subscribes to the bonus manager, so each update redraws them. A
 * press flips _appended, and its subscription runs OnAppended, which animates the height and
 * arrow. The bars refill both on an update and on unfolding.
 */
#include "skins/collection/SkinBonusPanel.h"

#include <fmt/format.h>

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "skin_model/model/SkinBonusManager.h"
#include "skin_model/model/SkinInfoTable.h"

namespace zolt {

namespace {
constexpr SkinTier kTiers[] = {SkinTier::Normal, SkinTier::Special, SkinTier::Premium};
}

const SkinBonusPanel::TierBar& SkinBonusPanel::Bar(SkinTier tier) const {
  switch (tier) {
    case SkinTier::Special: return _p.special;
    case SkinTier::Premium: return _p.premium;
    case SkinTier::Normal: break;
  }
  // Also the answer for a value outside the three named tiers, so the caller gets a valid
  // reference.
  return _p.normal;
}

void SkinBonusPanel::Start() {
  FetchSkinBonusManager();
  if (_p.skinBonusManager)
    _subscriptions.push_back(_p.skinBonusManager->OnSkinBonusUpdated.Subscribe([this] { FetchSkinBonusManager(); }));
  if (_p.appendButton) _p.appendButton->onClick.AddListener([this] { ToggleAppended(); });
  _subscriptions.push_back(_appended.AsObservable().Subscribe([this](const bool& on) { OnAppended(on); }));
}

void SkinBonusPanel::OnDestroy() {
  // The tweens write to the panel's rect and images, so they are stopped before those go away.
  _appendTween.Kill();
  _detailTween.Kill();
  _subscriptions.clear();
}

void SkinBonusPanel::FetchSkinBonusManager() {
  SkinBonusManager* m = _p.skinBonusManager;
  if (!m) return;
  if (_p.bonusPercentText) _p.bonusPercentText->SetText(fmt::format("+ {0}%", m->GetTotalBonus()));
  const int owned = m->GetCount(SkinTier::Normal) + m->GetCount(SkinTier::Special) + m->GetCount(SkinTier::Premium);
  const int total = _p.skinInfoTable ? _p.skinInfoTable->TotalSkinCount() : 0;
  if (_p.skinOwnedText) _p.skinOwnedText->SetText(fmt::format("{0}/{1}", owned, total));
  FetchDetail();
}

void SkinBonusPanel::FetchDetail() {
  // An update can arrive while the bars are still filling; without this, two sequences would write
  // to the same images.
  _detailTween.Kill();
  SkinBonusManager* m = _p.skinBonusManager;
  _detailTween = engine::Tween::Sequence();
  _detailTween.AppendInterval(0.2f);
  bool first = true;
  for (SkinTier tier : kTiers) {
    const TierBar& b = Bar(tier);
    if (b.bar) {
      // Emptied first, so the bar grows from zero on each refresh instead of from its last value.
      b.bar->SetFillAmount(0);
      engine::Image* image = b.bar;
      auto fill = engine::Tween::To<float>([image] { return image->fillAmount(); },
                                           [image](float v) { image->SetFillAmount(v); }, GetFillAmount(tier), 0.5f)
                      .SetEase(engine::Ease::OutQuad)
                      .SetLink(*image);
      // The first bar present follows the 0.2 second wait and the others run alongside it, so the
      // whole takes 0.7 seconds. Appending all three would play them in turn and take 1.7.
      if (first)
        _detailTween.Append(fill);
      else
        _detailTween.Join(fill);
      first = false;
    }
    if (b.percent && m) b.percent->SetText(fmt::format("{0}%", m->GetTotalBonus(tier)));
    if (b.count) b.count->SetText(GetCountString(tier));
  }
  _detailTween.SetLink(*this);
}

float SkinBonusPanel::GetFillAmount(SkinTier tier) const {
  const int inTier = _p.skinInfoTable ? _p.skinInfoTable->GetSkinCountInTier(tier) : 0;
  // A tier without skins draws an empty bar rather than dividing by zero.
  if (inTier <= 0 || !_p.skinBonusManager) return 0;
  // Cast before dividing, since whole numbers would drop the fraction: 3 of 12 gives 0.25, not 0.
  return static_cast<float>(_p.skinBonusManager->GetCount(tier)) / static_cast<float>(inTier);
}

std::string SkinBonusPanel::GetCountString(SkinTier tier) const {
  const int owned = _p.skinBonusManager ? _p.skinBonusManager->GetCount(tier) : 0;
  const int inTier = _p.skinInfoTable ? _p.skinInfoTable->GetSkinCountInTier(tier) : 0;
  return fmt::format("{0} / ", owned) + fmt::format("{0}", inTier);
}

void SkinBonusPanel::ToggleAppended() {
  // Set before the broadcast, which reads the new value to choose between the two sounds.
  _appended.SetValue(!_appended.Value());
  EventBroadcaster::Broadcast(
      PlayAudioEvent::SFX("theme", _appended.Value() ? _p.appendSound : _p.unappendSound, &gameObject(), 1));
}

void SkinBonusPanel::OnAppended(bool appended) {
  const float height = appended ? _p.appendedHeight : _p.foldedHeight;
  // A press during the animation starts the new one from the current size, as the tween reads it
  // from the rect.
  _appendTween.Kill();
  _appendTween = engine::Tween::Sequence();
  if (_p.appendArrow)
    _appendTween.Append(engine::Tween::LocalRotateZ(_p.appendArrow->transform(), appended ? 0.0f : 180.0f, 0.5f));
  if (auto* rt = GetComponent<engine::RectTransform>()) {
    auto size = engine::Tween::To<engine::Vec2>([rt] { return rt->sizeDelta(); },
                                                [rt](engine::Vec2 v) { rt->SetSizeDelta(v); },
                                                engine::Vec2{rt->sizeDelta().x, height}, 0.5f)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLink(*this);
    // Joins the arrow's turn so both run together; without an arrow there is nothing to join, and
    // the resize becomes the first step.
    if (_p.appendArrow)
      _appendTween.Join(size);
    else
      _appendTween.Append(size);
  }
  _appendTween.SetLink(*this);
  // Folding leaves the bars alone, as they are on their way out of view.
  if (appended) FetchDetail();
}

}  // namespace zolt

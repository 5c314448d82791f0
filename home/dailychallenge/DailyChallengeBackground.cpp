/*
 * Reacts to each date selected on the calendar by swapping the background material and growing or
 * shrinking the skin preview. The preview's scale is the only record of whether it is shown, and a
 * single tween handle drives it in both directions.
 */
#include "home/dailychallenge/DailyChallengeBackground.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/ui/calendar/Calender.h"
#include "home/dailychallenge/DailyChallengeDecoratorManager.h"

namespace zolt {

DailyChallengeBackground::DailyChallengeBackground(Parts parts)
    : _calender(parts.calender),
      _decoratorManager(parts.decoratorManager),
      _backgroundImage(parts.backgroundImage),
      _skinPreviewImage(parts.skinPreviewImage),
      _skinPreviewTransform(parts.skinPreviewTransform) {}

void DailyChallengeBackground::Awake() {
  if (_skinPreviewTransform) _skinPreviewTransform->SetLocalScale({0, 0, 1});
  if (Calender* calender = _calender.get())
    _dateSelected = calender->OnDateSelected.Subscribe([this](const Korvi::DateTime& date) { OnDateSelected(date); });
}

bool DailyChallengeBackground::PreviewShown() const {
  // Reads the live scale, so a preview that is still shrinking counts as shown until it reaches
  // zero.
  return _skinPreviewTransform && _skinPreviewTransform->localScale().x > 0;
}

void DailyChallengeBackground::OnDateSelected(const Korvi::DateTime& date) {
  const DailyChallengeDecorator* decorator = _decoratorManager ? _decoratorManager->GetDecorator(date) : nullptr;
  engine::Image* background = _backgroundImage.get();
  // Stops the previous animation first, or two tweens would write the same scale when dates are
  // picked quickly.
  _buttonTween.Kill();
  if (decorator) {
    if (background) background->SetSharedMaterial(decorator->backgroundMaterial);
    engine::Image* preview = _skinPreviewImage.get();
    if (preview && decorator->skin)
      preview->SetSprite(std::const_pointer_cast<engine::Sprite>(decorator->skin->Thumbnail()));
    if (!_skinPreviewTransform) return;
    // A colour-only decoration lends no skin: nothing to preview.
    if (!decorator->skin) {
      _buttonTween = engine::Tween::Scale(*_skinPreviewTransform, 0.0f, 0.3f).SetEase(engine::Ease::InBack).SetLink(*this);
      return;
    }
    // Restarts from zero, so moving from one decorated day to another pops the new skin in again
    // instead of swapping it at full size.
    _skinPreviewTransform->SetLocalScale({0, 0, 1});
    _buttonTween = engine::Tween::Scale(*_skinPreviewTransform, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetLink(*this);
  } else {
    // An undecorated day drops the material, or the last decorated day's look would remain.
    if (background) background->SetSharedMaterial(nullptr);
    if (!_skinPreviewTransform) return;
    _buttonTween = engine::Tween::Scale(*_skinPreviewTransform, 0.0f, 0.3f).SetEase(engine::Ease::InBack).SetLink(*this);
  }
}

}  // namespace zolt

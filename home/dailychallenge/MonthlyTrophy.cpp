/*
 * Shows a month's trophy as a tinted image with up to three shining objects, and animates a change
 * of level. Level changes go through SetTrophy: the first level is applied at once, a repeated one
 * returns early, and a different one replaces the running sequence with a new one. The new level
 * is recorded before the animation starts, so Shown can already report it while the old colour is
 * still visible.
 */
#include "home/dailychallenge/MonthlyTrophy.h"

#include "core/records/DebugModeSettings.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/widgets/RectTransformExtensions.h"

namespace zolt {

MonthlyTrophy::MonthlyTrophy(engine::Image& trophyImage, engine::GameObject* shining0, engine::GameObject* shining1,
                             engine::GameObject* shining2)
    : _trophyImage(&trophyImage),
      _shining{shining0, shining1, shining2},
      _exposureId(engine::Material::PropertyToID("_Exposure")) {}

// Answers a tint, not a picture; a level other than bronze, silver or gold gets the grey of the
// default case.
engine::Color MonthlyTrophy::GetSprite(TrophyLevel level) {
  switch (level) {
    case TrophyLevel::BRONZE: return {0.80f, 0.50f, 0.25f, 1};
    case TrophyLevel::SILVER: return {0.78f, 0.82f, 0.88f, 1};
    case TrophyLevel::GOLD: return {1.00f, 0.80f, 0.20f, 1};
    default: return {0.42f, 0.44f, 0.50f, 1};
  }
}

float MonthlyTrophy::Exposure() const {
  const engine::Image* image = _trophyImage.get();
  return image && image->sharedMaterial() ? image->sharedMaterial()->GetFloat(_exposureId) : 0;
}

void MonthlyTrophy::Update() {
  if (!DebugModeSettings::IsDebugMode()) return;
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  const engine::Key keys[] = {engine::Key::Alpha1, engine::Key::Alpha2, engine::Key::Alpha3, engine::Key::Alpha4};
  // The key's index is the level's number, so Alpha1 asks for level 0 and Alpha4 for level 3.
  for (int i = 0; i < 4; ++i)
    if (e->input().GetKeyDown(keys[i])) SetTrophy(static_cast<TrophyLevel>(i));
}

void MonthlyTrophy::SetTrophy(TrophyLevel level) {
  engine::Image* image = _trophyImage.get();
  if (!image) return;
  if (_shown == level) return;
  const engine::Color sprite = GetSprite(level);
  const bool first = !_shown;
  _shown = level;
  if (first) {
    image->SetColor(sprite);
  } else {
    _sequence.Kill();
    engine::Transform& t = image->transform();
    engine::RectTransform& rt = engine::RectTransform::Ensure(image->gameObject());
    // Only x is reset; y is kept, so a jump cut short carries on from the height it had reached.
    rt.SetAnchoredPosition({0, rt.anchoredPosition().y});
    image->material();  // the picture's own copy, flashed alone
    // Must be read after the call above to get the image's own copy. The tweens capture this
    // shared pointer, which keeps the material alive while they exist.
    std::shared_ptr<engine::Material> material = image->sharedMaterial();
    const int exposure = _exposureId;
    auto exposureTo = [material, exposure](float v, float seconds) {
      return engine::Tween::To([material, exposure] { return material->GetFloat(exposure); },
                               [material, exposure](float x) { material->SetFloat(exposure, x); }, v, seconds);
    };
    // The steps last 0.5, 0.07, 0.3, 0.2, 0.1 and 0.1 seconds, 1.27 in all. The colour changes at
    // 0.5, when the exposure has reached 1 and hides the switch.
    _sequence = engine::Tween::Sequence();
    _sequence.Append(exposureTo(1, 0.5f).SetEase(engine::Ease::OutQuad))
        .Join(engine::Tween::Scale(t, engine::Vec3{1.1f, 0.9f, 1}, 0.5f).SetEase(engine::Ease::OutQuad))
        .AppendCallback([image, sprite] { image->SetColor(sprite); })
        .Append(engine::Tween::Scale(t, engine::Vec3{0.85f, 1.15f, 1}, 0.07f).SetEase(engine::Ease::OutQuad))
        .Join(RectTransformExtensions::DoAnchoredY(rt, 100, 0.07f).SetEase(engine::Ease::OutQuad))
        .Append(exposureTo(0, 0.3f).SetEase(engine::Ease::InQuad))
        .Join(RectTransformExtensions::DoAnchoredY(rt, 0, 0.3f).SetEase(engine::Ease::InQuad))
        .Append(engine::Tween::Scale(t, engine::Vec3{1.2f, 0.8f, 0}, 0.2f).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tween::Scale(t, engine::Vec3{0.9f, 1.1f, 0}, 0.1f).SetEase(engine::Ease::InQuad))
        .Append(engine::Tween::Scale(t, 1.0f, 0.1f).SetEase(engine::Ease::OutQuad))
        .SetLink(gameObject());
  }
  const int n = static_cast<int>(level);
  // Object i is on from level i + 1 upwards: silver, level 2, lights the first two. This happens
  // at once, without waiting for the sequence.
  for (int i = 0; i < 3; ++i)
    if (_shining[i]) _shining[i]->SetActive(n >= i + 1);
}

}  // namespace zolt

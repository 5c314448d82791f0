/*
 * Builds and plays a banner of two text lines over a dark plate. Template assembles the object:
 * label, inline icons, plate and the follower that ties the plate to the label. Setup fills in the
 * text, then Play runs one tween sequence that moves and fades the label, raises OnAppear on the
 * way and at its end completes the effect and destroys the object. Cancel goes through the same
 * ending, while plain destruction does not.
 */
#include "core/effects/LevelUpEffect.h"

#include <fmt/format.h>

#include <cmath>

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/core/Engine.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/UiKit.h"

namespace zolt {

namespace {

// Icon 11 (a star: the level) and icon 10 (an upward arrow: the multiplier).
std::shared_ptr<engine::Sprite> Icon(bool star) {
  const char* key = star ? "icon_level_star" : "icon_multiplier_arrow";
  auto tex = engine::ProceduralSprites::Paint(key, 64, 64, [star](float u, float v) {
    const float x = u - 0.5f, y = v - 0.5f;
    bool in;
    // The star's edge lies at 0.32 + 0.1 * cos(5a - 90 degrees), so 0.22 to 0.42 from the centre,
    // with five tips, one of them straight up. The arrow's head narrows from half-width 0.45 at y
    // = 0 to nothing at y = 0.5, above a shaft of half-width 0.16.
    if (star) {
      const float r = std::sqrt(x * x + y * y);
      const float a = std::atan2(y, x);
      in = r < 0.22f + 0.2f * std::cos(5 * a - 1.5708f) * 0.5f + 0.1f;
    } else {
      in = (y > 0 && std::abs(x) < 0.45f - y * 0.9f) || (y <= 0 && y > -0.42f && std::abs(x) < 0.16f);
    }
    return in ? engine::Color(1, 0.85f, 0.3f) : engine::Color(1, 1, 1, 0);
  });
  return std::make_shared<engine::Sprite>(*engine::ProceduralSprites::WholeTexture(tex));
}

// The dark plate under the level's words: it fades and moves with them, so that
// they read over bright blocks.
class PlateFollower : public engine::Component {
 public:
  PlateFollower(engine::Image& plate, engine::Text& text) : plate_(plate), text_(text) {}

 protected:
  void LateUpdate() override {
    // A text faded to 0.5 gives the plate 0.5 * 0.88 = 0.44.
    plate_.SetAlpha(text_.alpha() * kPlateAlpha);
    const engine::Vec3 at = text_.transform().localPosition();
    // Only x and y follow the text; the plate keeps its own depth.
    plate_.transform().SetLocalPosition({at.x, at.y, plate_.transform().localPosition().z});
  }

 private:
  static constexpr float kPlateAlpha = 0.88f;
  engine::Image& plate_;
  engine::Text& text_;
};

}  // namespace

LevelUpEffect::LevelUpEffect(engine::Text& levelText, int levelSize, int scoreSize, Korvi::AudioClipObject levelUpSfx)
    : _levelText(&levelText), _levelSize(levelSize), _scoreSize(scoreSize), _levelUpSfx(std::move(levelUpSfx)) {
  // Set here, not when it starts: a queued effect is compared before its first frame.
  Priority = kPriority;
}

engine::Prefab LevelUpEffect::Template(Korvi::AudioClipObject levelUpSfx) {
  return engine::Prefab("LevelUpEffect", [sfx = std::move(levelUpSfx)](engine::GameObject& go) {
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta({900, 400});
    engine::GameObject& plateGo = style::Box(go, "Plate", {0, 0}, {560, 330});
    engine::Image& plate = style::RoundedFill(plateGo, style::color::kSurface, style::radius::kLarge);
    // Clear from the start, since the follower first sets the alpha in its LateUpdate.
    plate.SetAlpha(0);
    engine::GameObject& label = go.AddChild("LevelText");
    auto& lrt = label.AddComponent<engine::RectTransform>();
    lrt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    lrt.SetSizeDelta({900, 400});
    auto& text = label.AddComponent<engine::Text>();
    text.SetRichText(true);
    text.SetFontSize(96);
    auto& icons = text.spriteAsset();
    // The sprite tags written by Setup index this list, so slots 10 and 11 must exist; 0 to 9 keep
    // default entries.
    icons.resize(12);
    icons[10] = {"multiplier", Icon(false)};
    icons[11] = {"level", Icon(true)};
    go.AddComponent<PlateFollower>(plate, text);
    go.AddComponent<LevelUpEffect>(text, 150, 96, sfx);
  });
}

void LevelUpEffect::Setup(int level, int bonus) {
  // With the template's sizes, level 7 and bonus 3 give the star and "7" at size 150, and below
  // them "x3" and the arrow at size 96.
  _levelText->SetText(
      fmt::format("<size={0}><sprite=11> {1}</size>\n<size={2}>x{3} <sprite=10></size>", _levelSize, level, _scoreSize,
                  bonus));
}

void LevelUpEffect::Start() {
  // Play may already run (the player plays an effect the moment it is handed over).
  if (_tween.IsActive()) return;
  _levelText->SetColor(engine::Color::White().WithAlpha(0));
}

void LevelUpEffect::Play() {
  _tween.Kill();
  engine::Transform& t = _levelText->transform();
  t.SetLocalPosition({0, -120, 0});
  _levelText->SetColor(engine::Color::White().WithAlpha(0));
  // The tween's getter and setter outlive this call, so they copy this pointer rather than refer
  // to a local.
  engine::Text* text = _levelText;
  auto fade = [text](float to) {
    return engine::Tween::To<float>(engine::TweenTarget{text, "alpha"}, [text] { return text->alpha(); },
                                    [text](float a) { text->SetAlpha(a); }, to, 0.3f)
        .SetEase(engine::Ease::OutQuad);
  };
  // The label moves from -120 to 0, holds, then moves on to 120. Each Join runs beside the move
  // before it, so the 0.3 s fade outlasts the 0.2 s move.
  _tween = engine::Tween::Sequence()
               .Append(engine::Tween::LocalMoveY(t, 0, 0.2f).SetEase(engine::Ease::OutQuad))
               .Join(fade(1))
               .AppendCallback([this] { _onAppear.OnNext(); })
               .AppendInterval(0.8f)
               .Append(engine::Tween::LocalMoveY(t, 120, 0.2f).SetEase(engine::Ease::OutQuad))
               .Join(fade(0))
               .SetLink(*this)
               .OnComplete([this] {
                 // Completion comes before destruction, so that listeners are told while this
                 // object still exists; the effect player takes it off its queue at this point.
                 Complete();
                 if (auto* e = engine::Engine::Current()) e->Destroy(gameObject());
               });
  if (_levelUpSfx.clip) EventBroadcaster::Broadcast(PlayAudioEvent::SFX(&_levelUpSfx, &gameObject(), 1.0f));
}

void LevelUpEffect::Cancel() { _tween.Kill(true); }

// Without true the sequence stops where it is, so an effect destroyed midway does not raise
// Complete.
void LevelUpEffect::OnDestroy() { _tween.Kill(); }

}  // namespace zolt

/*
 * Builds the coin blocks' templates from code: each function returns a prefab whose builder adds
 * the renderers, texts and components to a fresh object. Two small components give them motion:
 * Burst plays the shown and run-out effects, and Pulse beats the overlay's warning. The overlay
 * and the removed effect get their parts handed in by reference, so children are made before the
 * component that drives them.
 */
#include "features/coinblocks/CoinBlockPrefabs.h"

#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "features/coinblocks/CoinBlockObject.h"
#include "features/coinblocks/CoinBlockRemovedEffect.h"
#include "features/coinblocks/CoinBlockSprites.h"

namespace zolt {

namespace {

using engine::Color;

// A soft disc that grows from one scale to another while it fades out.
class Burst : public engine::Component {
 public:
  Burst(engine::SpriteRenderer& sprite, float from, float to, float seconds)
      : sprite_(&sprite), from_(from), to_(to), seconds_(seconds) {}

 protected:
  // Growth is fast at first and the fade slow at first, so the disc is near full size while still
  // well visible. The fade starts from the sprite's own alpha, such as 0.9 for the run-out effect.
  void Start() override {
    transform().SetLocalScale({from_, from_, 1});
    engine::Tween::Scale(transform(), to_, seconds_).SetEase(engine::Ease::OutQuad);
    engine::SpriteRenderer* s = sprite_;
    engine::Tween::To(
        engine::TweenTarget(s, "alpha"), [s] { return s->color().a; },
        [s](float a) { s->SetColor(s->color().WithAlpha(a)); }, 0.0f, seconds_)
        .SetEase(engine::Ease::InQuad)
        .SetLink(*this);
  }

 private:
  engine::SpriteRenderer* sprite_;
  float from_, to_, seconds_;
};

// Beats while active: the warning that a coin is about to run out.
class Pulse : public engine::Component {
 protected:
  void OnEnable() override {
    // Killing the beat can leave any scale between 1 and 1.25. Without this reset the next beat
    // would start from there and swing over a smaller range.
    transform().SetLocalScale({1, 1, 1});
    // Loops without end, so OnDisable has to stop it.
    tween_ = engine::Tween::Scale(transform(), 1.25f, 0.35f).SetLoops(-1, engine::LoopType::Yoyo).SetLink(*this);
  }
  void OnDisable() override { tween_.Kill(); }

 private:
  engine::TweenHandle tween_;
};

engine::SpriteRenderer& Sprite(engine::GameObject& go, std::shared_ptr<const engine::Sprite> sprite, Color color,
                               const char* layer, int order) {
  auto& r = go.AddComponent<engine::SpriteRenderer>(std::move(sprite));
  r.SetColor(color);
  r.SetSortingLayerName(layer);
  r.SetSortingOrder(order);
  return r;
}

engine::Prefab BurstPrefab(const char* name, Color color, float from, float to, float seconds) {
  // Captures by value because the builder can run long after this function's arguments are gone.
  return engine::Prefab(name, [=](engine::GameObject& go) {
    auto& s = Sprite(go, engine::ProceduralSprites::SoftCircle(), color, "Particle", 0);
    go.AddComponent<Burst>(s, from, to, seconds);
  });
}

}  // namespace

engine::Prefab CoinBlockPrefabs::Overlay() {
  return engine::Prefab("CoinBlockObject", [](engine::GameObject& go) {
    auto& warning = go.AddChild("Warning");
    // Orders 4, 5 and 10 in one layer put the glow behind the tile and the number in front of
    // both.
    Sprite(warning, engine::ProceduralSprites::SoftCircle(), Color(1.0f, 0.25f, 0.3f, 1), "BlockOnCell", 4)
        .SetSize({1.9f, 1.9f});
    warning.AddComponent<Pulse>();
    // Starts hidden; CoinBlockObject::SetTimer switches it on below 2, which also starts the pulse
    // through OnEnable.
    warning.SetActive(false);
    Sprite(go.AddChild("Tile"), CoinBlockSprites::CoinTile(), Color::White(), "BlockOnCell", 5);
    auto& text = go.AddChild("Countdown").AddComponent<engine::WorldText>();
    text.SetFontSize(0.5f);
    text.SetColor(Color(0.45f, 0.25f, 0.02f, 1));
    text.SetSortingLayerName("BlockOnCell");
    text.SetSortingOrder(10);
    go.AddComponent<CoinBlockObject>(text, warning);
  });
}

engine::Prefab CoinBlockPrefabs::Ray() {
  return engine::Prefab("CoinBlockRay", [](engine::GameObject& go) {
    // Order 1 draws the ray over the bursts, which use order 0 in the same layer.
    Sprite(go, engine::ProceduralSprites::SoftCircle(), CoinBlockSprites::kGold, "Particle", 1).SetSize({0.9f, 0.9f});
  });
}

engine::Prefab CoinBlockPrefabs::ShownEffect() {
  return BurstPrefab("CoinBlockShown", Color(1.0f, 0.95f, 0.6f, 1), 0.6f, 2.2f, 0.6f);
}

engine::Prefab CoinBlockPrefabs::RunOutEffect() {
  return BurstPrefab("CoinBlockRunOut", Color(0.75f, 0.75f, 0.8f, 0.9f), 0.8f, 1.8f, 0.7f);
}

engine::Prefab CoinBlockPrefabs::RemovedEffect() {
  return engine::Prefab("CoinBlockRemovedEffect", [](engine::GameObject& go) {
    // Sizes in the text's markup are tenths of a world unit.
    go.transform().SetLocalScale({0.1f, 0.1f, 1});
    // The text sits on a child because Play animates the text's own scale from 1.2 to 1; on the
    // root that would overwrite the 0.1. Font size 7 thus ends up as 0.7 world units.
    auto& text = go.AddChild("Text").AddComponent<engine::WorldText>();
    text.SetFontSize(7);
    text.SetColor(Color(1.0f, 0.86f, 0.3f, 1));
    text.SetSortingLayerName("Particle");
    text.SetSortingOrder(5);
    go.AddComponent<CoinBlockRemovedEffect>(text);
  });
}

}  // namespace zolt

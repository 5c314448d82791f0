/*
 * Builds the effect objects in code, as prefabs whose lambdas create the children, style them and
 * attach the component that plays them. Small helpers do the shared work: centred boxes, styled
 * words, dark plates and spark bursts. Each lambda hands its effect component references to the
 * parts it has just made, so those parts have to stay in the same object tree. What a lambda needs
 * from its caller is captured by value, because the prefab outlives the call that made it.
 */
#include "features/effects/EffectTemplates.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/Utf8.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/effects/ComboEffect.h"
#include "features/effects/NewBestEffect.h"
#include "features/effects/ScoreEffect.h"
#include "framework/ui/style/UiKit.h"

namespace zolt::EffectTemplates {

namespace {

constexpr float kPlateAlpha = 0.88f;

// Both anchors sit at the parent's middle, so the size is absolute and the offset is measured from
// the parent's centre.
engine::RectTransform& Centred(engine::GameObject& go, engine::Vec2 size, engine::Vec2 offset = {0, 0}) {
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(offset);
  return rt;
}

// An effect's words in the style's look, at a size of their own (they are bigger
// than the type scale), shrinking to stay in their box.
engine::Text& Words(engine::GameObject& go, const std::string& text, float size, engine::Color color) {
  engine::Text& t = style::LabelOn(go, style::Font::Display, color);
  t.SetFontSize(size);
  t.SetText(text);
  return t;
}

// A plate as wide as its words (and their padding), at most its box's width.
class PlateFit : public engine::Component {
 public:
  // Keeps a reference to the text, which must live as long as this component; ScorePopup puts both
  // under one popup.
  PlateFit(engine::Text& text, float widest) : text_(text), widest_(widest) {}

 protected:
  // Refits every frame, after the updates, so the plate follows a number that changes while it is
  // shown.
  void LateUpdate() override {
    float width = 0;
    // An unlimited width keeps lines from wrapping, so this is the natural width of the longest
    // line; with no lines it stays 0 and the plate is just its padding.
    for (const engine::TextLine& line : text_.LayoutAt(std::numeric_limits<float>::infinity()))
      width = std::max(width, line.width);
    auto& rt = engine::RectTransform::Ensure(gameObject());
    rt.SetSizeDelta({std::min(widest_, width + 2 * style::space::kM), rt.sizeDelta().y});
  }

 private:
  engine::Text& text_;
  float widest_;
};

// The dark plate an effect's words stand on: over bright blocks they would not read.
void Plate(engine::GameObject& parent, engine::Vec2 size, engine::Vec2 offset = {0, 0}) {
  engine::GameObject& plate = parent.AddChild("Plate");
  Centred(plate, size, offset);
  style::RoundedFill(plate, style::color::kSurface.WithAlpha(kPlateAlpha), style::radius::kLarge);
}

// Sparks flying out of the effect's centre, drawn over the HUD.
engine::ParticleSystem& Sparks(engine::GameObject& parent, engine::Color color, int count) {
  engine::GameObject& go = parent.AddChild("Particle");
  Centred(go, {10, 10});
  auto& ps = go.AddComponent<engine::ParticleSystem>();
  // Speeds, sizes and gravity below are in canvas units, hence hundreds where the world-space
  // block burst uses single digits.
  ps.space = engine::DrawSpace::Canvas;
  ps.sortingLayerName = "Overlay";
  ps.SetBurst({.color = color, .speedMin = 500, .speedMax = 1100, .sizeMin = 14, .sizeMax = 34, .lifetime = 0.9f,
               .gravity = 1400, .count = count});
  return ps;
}

// The characters of a text, one string each.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    // Moves i past one encoded character, so the bytes from start to i belong together: an "é"
    // stored as two bytes becomes one entry of two bytes.
    engine::DecodeUtf8(text, i);
    out.push_back(text.substr(start, i - start));
  }
  return out;
}

}  // namespace

engine::Prefab ScorePopup() {
  return engine::Prefab("ScoreEffect", [](engine::GameObject& go) {
    constexpr engine::Vec2 kBox{260, 100};
    Centred(go, kBox);
    // In the placed blocks' colour, which the blocks under it may share: on a plate
    // as wide as the number.
    engine::GameObject& plate = go.AddChild("Plate");
    Centred(plate, kBox);
    // Faded in and out with the number.
    engine::Image& back = style::RoundedFill(plate, style::color::kSurface, style::radius::kLarge);
    // A new popup shows nothing: the plate is clear and, below, the number is disabled.
    back.SetAlpha(0);
    engine::GameObject& number = go.AddChild("Score");
    // Narrower than the box by the padding PlateFit adds back, so a number that fills its own box
    // gives a plate of exactly kBox.x.
    Centred(number, {kBox.x - 2 * style::space::kM, kBox.y});
    auto& text = Words(number, "", style::type::kTitle, engine::Color::White());
    text.SetEnabled(false);
    plate.AddComponent<PlateFit>(text, kBox.x);
    // The plate's image goes along as an extra graphic, so that the effect can fade it together
    // with the number.
    go.AddComponent<ScoreEffect>(text, std::vector<engine::Graphic*>{&back});
  });
}

engine::Prefab Combo() {
  return engine::Prefab("ComboEffect", [](engine::GameObject& go) {
    Centred(go, {900, 400}, {0, 420});
    // The group sits on the root, above both the plate and the words, so ComboEffect needs to
    // animate just one alpha.
    auto& group = go.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    // Covers both word boxes: they span -160 to 130 vertically and the plate -180 to 160, which
    // leaves 20 at one end and 30 at the other.
    Plate(go, {620, 340}, {0, -10});
    engine::GameObject& art = go.AddChild("ComboArt");
    Centred(art, {540, 140}, {0, 60});
    Words(art, "", 110, style::color::kAccent);
    art.AddComponent<engine::LocalizedText>().Set("effect_combo");
    engine::GameObject& count = go.AddChild("ComboText");
    Centred(count, {540, 160}, {0, -80});
    // Left empty because ComboEffect writes the count when it plays; the caption above gets its
    // words from the locale key.
    auto& text = Words(count, "", 130, style::color::kText);
    auto& ps = Sparks(go, engine::Color(1, 0.85f, 0.4f), 24);
    go.AddComponent<ComboEffect>(group, text, &ps);
  });
}

engine::Prefab Wow(const std::string& textKey, WowEffect::Type type) {
  return engine::Prefab("WowEffect", [textKey, type](engine::GameObject& go) {
    Centred(go, {1000, 300}, {0, 380});
    engine::GameObject& image = go.AddChild("Image");
    Centred(image, {1000, 240});
    // The plate and the word are both children of the image, whose transform WowEffect receives,
    // so they move as one. The sparks hang on the root and stay out of that movement.
    Plate(image, {900, 220});
    engine::GameObject& word = image.AddChild("Text");
    Centred(word, {900 - 2 * style::space::kL, 200});
    Words(word, "", 140, engine::Color(0.55f, 0.95f, 1));
    word.AddComponent<engine::LocalizedText>().Set(textKey);
    auto& ps = Sparks(go, engine::Color(0.6f, 0.95f, 1), 30);
    go.AddComponent<WowEffect>(image.transform(), type, &ps);
  });
}

engine::Prefab Banner(const std::string& textKey, Korvi::AudioClipObject sound, Korvi::IAudioClipObjectPlayer* player) {
  return engine::Prefab("NewBestEffect", [textKey, sound, player](engine::GameObject& go) {
    const engine::Localization* texts = engine::Localization::Current();
    // Without a localization the key itself is spelled out.
    const std::vector<std::string> letters = Characters(texts ? texts->Get(textKey) : textKey);
    Centred(go, {1000, 300}, {0, 250});
    engine::GameObject& group = go.AddChild("Characters");
    Centred(group, {1000, 200});
    // Each letter at its own advance, the word no wider than its plate.
    constexpr float kRoom = 900 - 2 * style::space::kL;
    // Each character is measured alone at the full size, and the sum of these advances is the
    // width of the word.
    const engine::TextMeasure& measure = engine::TextMeasure::Current();
    float size = 120, width = 0;
    std::vector<float> advances;
    for (const std::string& l : letters) advances.push_back(measure.LineWidth(l, size));
    for (float a : advances) width += a;
    if (width > kRoom) {
      // Advances and font size shrink by the same factor. A word 1.25 times too wide gets 0.8, so
      // size 120 becomes 96 and the advances add up to kRoom. The width is overwritten last
      // because both steps divide by the old value.
      for (float& a : advances) a *= kRoom / width;
      size *= kRoom / width;
      width = kRoom;
    }
    Plate(group, {width + 2 * style::space::kL, 200});
    std::vector<engine::Graphic*> characters;
    // Letters run from the left edge of the centred word. Advances of 40 and 60 give width 100 and
    // x = -50, so the letter centres land at -30 and 20.
    float x = -width / 2;
    for (size_t i = 0; i < letters.size(); ++i) {
      engine::GameObject& letter = group.AddChild("Letter" + std::to_string(i));
      // The extra kS is slack in the box, since words shrink to stay inside theirs; it does not
      // shift the centre, so the spacing follows the advances alone.
      Centred(letter, {advances[i] + style::space::kS, 170}, {x + advances[i] / 2, 0});
      x += advances[i];
      characters.push_back(&Words(letter, letters[i], size, style::color::kAccent));
    }
    auto& ps = Sparks(go, engine::Color(1, 0.9f, 0.5f), 40);
    // The player is captured and passed on as a bare pointer, so it must outlive the prefab and
    // its instances.
    go.AddComponent<NewBestEffect>(group.transform(), characters, &ps, sound, player);
  });
}

engine::Prefab BlockRemovalParticle() {
  return engine::Prefab("BlockRemovalParticle", [](engine::GameObject& go) {
    // No colour is set here: InGameVFXLayer writes the removed block's colour into the system
    // before each burst.
    go.AddComponent<engine::ParticleSystem>().SetBurst(
        {.speedMin = 2, .speedMax = 6, .sizeMin = 0.12f, .sizeMax = 0.3f, .lifetime = 0.7f, .gravity = 12, .count = 12});
  });
}

}  // namespace zolt::EffectTemplates

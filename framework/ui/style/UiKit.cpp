/*
 * Builds styled interface parts out of engine objects and the style constants. Box places an
 * object from its parent's centre, and the builders then add a rounded fill, labels and icons to
 * it, working out the inner positions from the given size. The returned structs hold plain
 * pointers to components that the scene objects own. Buttons also get small components that run in
 * LateUpdate: one keeps label and icon colours in step with the button's state, the other keeps a
 * side icon next to its text.
 */
#include "framework/ui/style/UiKit.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/render/ProceduralSprites.h"
#include "engine/render/TextMetrics.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/Icons.h"

namespace zolt::style {

namespace {
std::shared_ptr<engine::Sprite> Rounded(int r) {
  return std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(r));
}
// Seven digits and two separators: the widest number a counter shows.
constexpr const char* kWidestNumber = "9,999,999";
// The font size down to which a label may shrink to stay inside its box.
constexpr float kFitFloor = 8;
}  // namespace

float SizeOf(Font font) {
  switch (font) {
    case Font::Display: return type::kDisplay;
    case Font::Title: return type::kTitle;
    case Font::Heading: return type::kHeading;
    case Font::Body: return type::kBody;
    case Font::Caption: return type::kCaption;
  }
  // Reached only by a value outside the enumerators, which then gets the body size.
  return type::kBody;
}

engine::GameObject& Box(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size) {
  engine::GameObject& go = parent.AddChild(name);
  auto& rt = engine::RectTransform::Ensure(go);
  // Both anchors meet at the parent's centre, so pos is an offset from that centre and the size
  // delta is the full size, whatever the parent measures.
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return go;
}

engine::Text& LabelOn(engine::GameObject& go, Font font, engine::Color color, const char* key) {
  auto& text = go.AddComponent<engine::Text>();
  text.SetFontSize(SizeOf(font));
  // Far below readable: a label never runs out of its box; the layout check flags
  // one that had to go under type::kMinimum.
  text.SetMinFontSize(std::min(kFitFloor, SizeOf(font)));
  text.SetColor(color);
  // Labels let touches through, so a press on a button's text reaches the button under it.
  text.SetRaycastTarget(false);
  // Without a key no localizing component is added, and the caller sets the text itself.
  if (key) go.AddComponent<engine::LocalizedText>().Set(key);
  return text;
}

engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size, Font font,
                    engine::Color color, const char* key) {
  return LabelOn(Box(parent, name, pos, size), font, color, key);
}

engine::Image& RoundedFill(engine::GameObject& go, engine::Color color, int cornerRadius, bool catchesTouches) {
  auto& image = go.AddComponent<engine::Image>();
  image.SetSprite(Rounded(cornerRadius));
  image.SetColor(color);
  image.SetRaycastTarget(catchesTouches);
  return image;
}

engine::GameObject& Panel::object() const { return image->gameObject(); }
engine::GameObject& StyledButton::object() const { return button->gameObject(); }
engine::GameObject& Counter::object() const { return background->gameObject(); }

namespace {
engine::Text* PanelTitle(engine::GameObject& go, engine::Vec2 size, const char* titleKey) {
  if (!titleKey) return nullptr;
  // The band is 76 * 1.6 = 121.6 high and starts kL below the panel's top. In an 800 x 1000 panel
  // its centre is at y = 500 - 40 - 60.8 = 399.2 and its width is 720.
  const float band = type::kTitle * 1.6f;
  return &Label(go, "Title", {0, size.y * 0.5f - space::kL - band * 0.5f}, {size.x - 2 * space::kL, band}, Font::Title,
                color::kAccent, titleKey);
}
}  // namespace

Panel MakePanel(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size, engine::Color fill,
                const char* titleKey) {
  engine::GameObject& go = Box(parent, name, pos, size);
  Panel p;
  // The fill catches touches so that they do not fall through the panel to what lies behind it.
  p.image = &RoundedFill(go, fill, radius::kLarge, true);
  p.title = PanelTitle(go, size, titleKey);
  return p;
}

Panel PopupFrame(engine::GameObject& popupRoot, engine::Vec2 size, const char* titleKey) {
  // Dresses the popup's own root instead of adding a child. Only the size is set; anchors and
  // position stay as they were.
  engine::RectTransform::Ensure(popupRoot).SetSizeDelta(size);
  Panel p;
  p.image = &RoundedFill(popupRoot, color::kSurface, radius::kLarge, true);
  p.title = PanelTitle(popupRoot, size, titleKey);
  return p;
}

engine::Image& Backdrop(engine::GameObject& parent, const char* name) {
  engine::GameObject& go = parent.AddChild(name);
  engine::RectTransform::Ensure(go).StretchToParent();
  auto& image = go.AddComponent<engine::Image>();
  image.SetColor(color::kBackdrop);
  image.SetRaycastTarget(true);
  return image;
}

ButtonLook LookOf(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Primary: return {color::kPrimary, color::kPrimaryPressed, color::kTextOnPrimary};
    case ButtonKind::Secondary: return {color::kSecondary, color::kSecondaryPressed, color::kText};
    // The fill is fully clear, so this look shows a background only while pressed.
    case ButtonKind::Ghost: return {engine::Color::Clear(), color::kRaised.WithAlpha(0.6f), color::kText};
    case ButtonKind::Accent: return {color::kAccent, color::kAccentPressed, color::kTextOnAccent};
    case ButtonKind::Danger: return {color::kDanger, color::kDangerPressed, color::kTextOnPrimary};
  }
  return {color::kSecondary, color::kSecondaryPressed, color::kText};
}

namespace {
// The tint that turns `from` into `to` when multiplied (a channel `from` lacks stays).
engine::Color TintBetween(engine::Color from, engine::Color to) {
  // Works channel by channel. From kPrimary to kPrimaryPressed red goes 22 to 16, a factor of
  // about 0.73. A factor passes 1 where the target is brighter: red 22 to kDisabled's 74 gives
  // about 3.36. The threshold avoids dividing by a channel at or near zero.
  auto k = [](float f, float t) { return f > 1e-3f ? t / f : 1.0f; };
  return {k(from.r, to.r), k(from.g, to.g), k(from.b, to.b), k(from.a, to.a)};
}
}  // namespace

void ApplyButtonLook(engine::Button& button, ButtonKind kind) {
  const ButtonLook look = LookOf(kind);
  // The image keeps the fill, so a button whose component is switched off still
  // looks like itself; the Selectable's tints turn it pressed or disabled.
  if (kind == ButtonKind::Ghost) {
    // No tint can bring out a clear fill, so the image holds the pressed colour instead: the clear
    // tint hides it at rest and when disabled, and white shows it while pressed.
    if (auto* image = button.gameObject().GetComponent<engine::Image>()) image->SetColor(look.pressed);
    button.normalColor = engine::Color::Clear();
    button.pressedColor = engine::Color::White();
    button.disabledColor = engine::Color::Clear();
    return;
  }
  if (auto* image = button.gameObject().GetComponent<engine::Image>()) image->SetColor(look.fill);
  button.normalColor = engine::Color::White();
  button.pressedColor = TintBetween(look.fill, look.pressed);
  button.disabledColor = TintBetween(look.fill, color::kDisabled);
}

StyledButton MakeButton(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                        const ButtonOptions& opts) {
  engine::GameObject& go = Box(parent, name, pos, size);
  StyledButton b;
  // White is only a placeholder. The image has to be on the object before ApplyButtonLook, which
  // looks it up there to set the real fill.
  b.background = &RoundedFill(go, engine::Color::White(), opts.cornerRadius, true);
  b.button = &go.AddComponent<engine::Button>();
  ApplyButtonLook(*b.button, opts.kind);
  const ButtonLook look = LookOf(opts.kind);
  const bool hasLabel = opts.key || !opts.text.empty();
  const float pad = kPadding;
  // Clamped so that a button smaller than its two paddings gives an empty inner area, not a
  // negative one.
  const engine::Vec2 inner{std::max(0.0f, size.x - 2 * pad), std::max(0.0f, size.y - 2 * pad)};
  if (opts.icon) {
    const engine::Color tint = opts.kind == ButtonKind::Accent ? color::kTextOnAccent : look.text;
    if (!hasLabel) {
      // Alone, the icon takes half the padding: it is the button's whole message.
      const float side = std::min(size.x, size.y) - kPadding;
      b.icon = &Icon(go, "Icon", {0, 0}, std::max(0.0f, side), opts.icon, tint);
    } else if (opts.iconAbove) {
      // The icon sits at the top of the inner area. In a 200 x 200 button the inner side is 152,
      // so the icon is 152 * 0.58 = 88.16 and its centre is at y = 76 - 44.08 = 31.92.
      const float side = std::min(inner.x, inner.y * 0.58f);
      b.icon = &Icon(go, "Icon", {0, inner.y * 0.5f - side * 0.5f}, side, opts.icon, tint);
    } else {
      // The icon starts at the inner left edge. In a 400 x 120 button with a Heading label the
      // inner area is 352 x 72, so the side is min(72, 72.8) = 72 and the centre is at x = -176 +
      // 36 = -140.
      const float side = std::min(inner.y, SizeOf(opts.font) * 1.3f);
      b.icon = &Icon(go, "Icon", {-inner.x * 0.5f + side * 0.5f, 0}, side, opts.icon, tint);
    }
  }
  if (hasLabel) {
    engine::Vec2 at{0, 0}, box = inner;
    if (b.icon && opts.iconAbove) {
      const float side = engine::RectTransform::Ensure(b.icon->gameObject()).sizeDelta().y;
      // The label gets the height the icon leaves, less a kXs gap, resting on the inner bottom
      // edge. For the 200 x 200 button that is 152 - 88.16 - 8 = 55.84.
      box = {inner.x, inner.y - side - space::kXs};
      at = {0, -inner.y * 0.5f + box.y * 0.5f};
    } else if (b.icon) {
      const float side = engine::RectTransform::Ensure(b.icon->gameObject()).sizeDelta().x;
      // The label takes the rest of the row. With the 72-unit icon in a 400-wide button the box is
      // 352 - 72 - 16 = 264 wide and centred at x = 44, which ends it at the inner right edge,
      // 176.
      box = {inner.x - side - space::kS, inner.y};
      at = {(side + space::kS) * 0.5f, 0};
    }
    b.label = &Label(go, "Label", at, box, opts.font, look.text, opts.key);
    // A key wins over plain text; text is used only when there is no key.
    if (!opts.key) b.label->SetText(opts.text);
  }
  // Label and icon may be null here; the component skips whichever is absent.
  go.AddComponent<ButtonLabelTint>(b.button, b.label, b.icon, look.text);
  // Only a side icon follows the text; an icon above the label keeps its place.
  if (b.icon && b.label && !opts.iconAbove) go.AddComponent<IconBesideLabel>(b.icon, b.label, space::kS);
  return b;
}

engine::Image& Icon(engine::GameObject& parent, const char* name, engine::Vec2 pos, float side, const char* icon,
                    engine::Color tint) {
  auto& image = Box(parent, name, pos, {side, side}).AddComponent<engine::Image>();
  // A null name is looked up as an empty one, since a string_view must not be built from null.
  image.SetSprite(Icons::Get(icon ? icon : ""));
  image.SetPreserveAspect(true);
  image.SetColor(tint);
  image.SetRaycastTarget(false);
  return image;
}

float CounterWidth(Font font) {
  const float size = SizeOf(font);
  // Measured for the widest number, not the current one, so counters of one font are equally wide
  // and do not resize as the value changes.
  const float digits = engine::TextMeasure::Current().LineWidth(kWidestNumber, size);
  return kPadding + size * 1.2f + space::kS + digits + kPadding;
}

Counter MakeCounter(engine::GameObject& parent, const char* name, engine::Vec2 pos, const char* icon, Font font,
                    engine::Color fill) {
  const float size = SizeOf(font);
  // Small fonts get a floor of 96 * 0.75 = 72: Body would give only 70.4, while Heading gives
  // 89.6.
  const float height = std::max(kMinTouch * 0.75f, size * 1.6f);
  const float width = CounterWidth(font);
  engine::GameObject& go = Box(parent, name, pos, {width, height});
  Counter c;
  // Half the height as radius rounds the ends fully; the cast drops the fraction, so 44.8 becomes
  // 44.
  c.background = &RoundedFill(go, fill, static_cast<int>(height * 0.5f));
  const float side = size * 1.2f;
  c.icon = &Icon(go, "Icon", {-width * 0.5f + kPadding + side * 0.5f, 0}, side, icon);
  // Comes out as the measured digits plus 8. CounterWidth already includes two paddings, the icon
  // and kS, so the box ends at the right padding and leaves 8 units free beside the icon. Change
  // the two formulas together.
  const float boxWidth = width - 3 * kPadding - side + space::kS;
  c.value = &Label(go, "Value", {width * 0.5f - kPadding - boxWidth * 0.5f, 0}, {boxWidth, height}, font);
  // Right alignment keeps the last digit in place while the number grows to the left.
  c.value->SetAlignment(engine::TextAnchor::MiddleRight);
  return c;
}

Bubble MakeBubble(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size, float tailX,
                  engine::Color fill, engine::Color textColor) {
  engine::GameObject& go = Box(parent, name, pos, size);
  Bubble b;
  b.panel = &RoundedFill(go, fill, radius::kLarge);
  // tailX is measured from the bubble's centre. The tail is 46 high and centred 22 below the lower
  // edge, so its top overlaps the panel by one unit and no gap shows.
  engine::GameObject& tail = Box(go, "Tail", {tailX, -size.y * 0.5f - 22}, {56, 46});
  b.tail = &tail.AddComponent<engine::Image>();
  b.tail->SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::BubbleTail()));
  b.tail->SetColor(fill);
  b.tail->SetRaycastTarget(false);
  b.text = &Label(go, "Text", {0, 0}, {size.x - 2 * space::kL, size.y - 2 * space::kM}, Font::Body, textColor);
  b.text->SetWordWrap(true);
  return b;
}

engine::GameObject& MakeLogo(engine::GameObject& parent, const char* name, engine::Vec2 pos, float side,
                             const char* word) {
  const std::string letters = word ? word : "";
  const float gap = side * 0.1f;
  // There is one gap fewer than there are blocks. Three letters with side 100 give 3 * 110 - 10 =
  // 320, and their centres fall at x = -110, 0 and 110. The word is read byte by byte, so its
  // letters must be single-byte characters.
  const float width = static_cast<float>(letters.size()) * (side + gap) - gap;
  engine::GameObject& row = Box(parent, name, pos, {width, side});
  constexpr size_t kColours = std::size(color::kBlocks);
  for (size_t i = 0; i < letters.size(); ++i) {
    const float x = -width * 0.5f + side * 0.5f + static_cast<float>(i) * (side + gap);
    // Alternate tilts make the row read as blocks dropped in place.
    engine::GameObject& block = Box(row, "Block", {x, (i % 2 ? -1.0f : 1.0f) * side * 0.04f}, {side, side});
    auto& image = block.AddComponent<engine::Image>();
    // Colours repeat after the palette's five entries, so the sixth block looks like the first.
    image.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Block(color::kBlocks[i % kColours])));
    image.SetRaycastTarget(false);
    const std::string letter(1, letters[i]);
    // Dark letters: every block colour is light enough to carry them.
    engine::Text& text = Label(block, "Letter", {0, -side * 0.02f}, {side, side}, Font::Display, color::kTextOnAccent);
    // Must follow Label, which has just set the Display size; the letter scales with its block
    // instead.
    text.SetFontSize(side * 0.72f);
    text.SetText(letter);
  }
  return row;
}

ButtonLabelTint::ButtonLabelTint(engine::Button* button, engine::Text* label, engine::Image* icon, engine::Color text)
    : button_(button), label_(label), icon_(icon), text_(text) {}

void ButtonLabelTint::LateUpdate() {
  engine::Button* b = button_.get();
  if (!b) return;
  const bool on = b->IsInteractable();
  // Runs on each update, so a label colour set elsewhere is replaced by the stored one while the
  // button is interactable. While disabled, only the label's current alpha is kept.
  if (engine::Text* t = label_.get()) t->SetColor(on ? text_ : color::kDisabledText.WithAlpha(t->color().a));
  // The icon changes through its tint, not its colour, so the colour given at creation comes back
  // when the tint returns to white.
  if (engine::Image* i = icon_.get()) i->SetTint(on ? engine::Color::White() : color::kDisabledText);
}

IconBesideLabel::IconBesideLabel(engine::Image* icon, engine::Text* label, float gap)
    : icon_(icon), label_(label), gap_(gap) {}

void IconBesideLabel::LateUpdate() {
  engine::Image* icon = icon_.get();
  engine::Text* label = label_.get();
  if (!icon || !label) return;
  // Measuring is the costly part: only when the text or its fitted size changed.
  const float size = label->FittedFontSize();
  // Moving or resizing the label's box alone does not trigger a new placement; the text or its
  // fitted size has to change.
  if (label->text() == placedFor_ && size == placedSize_) return;
  placedFor_ = label->text();
  placedSize_ = size;
  float width = 0;
  // An infinite limit means no wrapping, so this is the natural width of the longest line.
  for (const auto& line : label->LayoutAt(std::numeric_limits<float>::infinity())) width = std::max(width, line.width);
  auto& labelRect = engine::RectTransform::Ensure(label->gameObject());
  auto& iconRect = engine::RectTransform::Ensure(icon->gameObject());
  // The label's text is centred in its box; the icon goes just left of the text.
  const float textLeft = labelRect.anchoredPosition().x - std::min(width, labelRect.sizeDelta().x) * 0.5f;
  // With the label box 264 wide at x = 44, text 100 wide starts at -6, so a 72-unit icon goes to
  // -6 - 16 - 36 = -58. Text that fills the box gives -140, the place MakeButton chose, and
  // capping the width at the box keeps the icon from going further left.
  const float x = textLeft - gap_ - iconRect.sizeDelta().x * 0.5f;
  // Writes the position only when it differs, which spares the rect a needless change.
  if (iconRect.anchoredPosition().x != x) iconRect.SetAnchoredPosition({x, iconRect.anchoredPosition().y});
}

}  // namespace zolt::style

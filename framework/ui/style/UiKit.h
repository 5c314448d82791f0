#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/style/Style.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// Shared UI builders: each makes one part in the style's look. Positions and sizes
// are of a centred box in its parent, in canvas units; `pos` comes before `size`.
namespace zolt::style {

enum class Font { Display, Title, Heading, Body, Caption };
float SizeOf(Font font);

// A child with a centred rectangle.
engine::GameObject& Box(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size);

// A label that shrinks its font to stay inside its box (a box fit for its text keeps
// it at or above type::kMinimum) and lets touches through. With a key, its text follows the locale.
engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size, Font font,
                    engine::Color color = color::kText, const char* key = nullptr);
// The same on an object that already has its rectangle.
engine::Text& LabelOn(engine::GameObject& go, Font font, engine::Color color = color::kText, const char* key = nullptr);

// A rounded, nine-sliced fill on an object (a panel, a card, a chip).
engine::Image& RoundedFill(engine::GameObject& go, engine::Color color, int cornerRadius = radius::kMedium,
                           bool catchesTouches = false);

// A rounded panel. With a title key, the title sits in its top band.
struct Panel {
  engine::Image* image = nullptr;
  engine::Text* title = nullptr;
  engine::GameObject& object() const;
};
Panel MakePanel(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                engine::Color fill = color::kSurface, const char* titleKey = nullptr);

// A popup's own frame on its root object: a rounded panel of that size that takes
// the touches on it, with an optional title. The popup layer's blocker behind it
// dims the screen and takes the touches around it (see Backdrop for overlays that
// are not popups).
Panel PopupFrame(engine::GameObject& popupRoot, engine::Vec2 size, const char* titleKey = nullptr);
// A full-canvas dimmer that takes every touch behind what is built after it.
engine::Image& Backdrop(engine::GameObject& parent, const char* name = "Backdrop");

enum class ButtonKind { Primary, Secondary, Ghost, Accent, Danger };
struct ButtonLook {
  engine::Color fill, pressed, text;
};
ButtonLook LookOf(ButtonKind kind);

struct ButtonOptions {
  ButtonKind kind = ButtonKind::Secondary;
  const char* key = nullptr;   // the label's text key (or null)
  std::string text{};          // a fixed text when there is no key
  const char* icon = nullptr;  // an icon name (Icons.h), left of the label or alone
  Font font = Font::Body;
  bool iconAbove = false;      // the icon over the label (tiles) instead of beside it
  int cornerRadius = radius::kMedium;
};
// A button's options in one call: its kind, its label's key, an icon, the label's font.
inline ButtonOptions ButtonOptionsOf(ButtonKind kind, const char* key = nullptr, const char* icon = nullptr,
                                     Font font = Font::Heading) {
  ButtonOptions opts;
  opts.kind = kind;
  opts.key = key;
  opts.icon = icon;
  opts.font = font;
  return opts;
}
struct StyledButton {
  engine::Button* button = nullptr;
  engine::Image* background = nullptr;
  engine::Text* label = nullptr;  // null without key or text
  engine::Image* icon = nullptr;  // null without icon
  engine::GameObject& object() const;
};
// A rounded button with padding; pressed and disabled looks through its Selectable
// colours. The label is a child named "Label", the icon one named "Icon".
StyledButton MakeButton(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                        const ButtonOptions& opts);
// Gives a button on `go` (with its Image) a kind's look.
void ApplyButtonLook(engine::Button& button, ButtonKind kind);

// An icon by name, tinted (white keeps a coloured icon's own colours).
engine::Image& Icon(engine::GameObject& parent, const char* name, engine::Vec2 pos, float side, const char* icon,
                    engine::Color tint = engine::Color::White());

// An icon and a number on a pill: the number's box holds seven digits with group
// separators ("9,999,999") at the given font, so neither moves as it grows.
struct Counter {
  engine::Image* background = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* value = nullptr;
  engine::GameObject& object() const;
};
Counter MakeCounter(engine::GameObject& parent, const char* name, engine::Vec2 pos, const char* icon,
                    Font font = Font::Body, engine::Color fill = color::kRaised);
// The width a counter takes at a font: icon, seven digits and padding.
float CounterWidth(Font font);

// A speech bubble: a rounded panel with a tail under it (at tailX from its centre)
// and a wrapped label inside its padding.
struct Bubble {
  engine::Image* panel = nullptr;
  engine::Image* tail = nullptr;
  engine::Text* text = nullptr;
};
Bubble MakeBubble(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size, float tailX = 0,
                  engine::Color fill = engine::Color::White(), engine::Color textColor = color::kTextOnAccent);

// The game's name as a row of letter blocks, one block colour each (the home, the
// loading screen and the welcome page show the same mark). Returns the row's object.
// Where the home and the loading screen put it, so that one fades into the other.
constexpr engine::Vec2 kLogoPos{0, 470};
constexpr float kLogoBlock = 170;
engine::GameObject& MakeLogo(engine::GameObject& parent, const char* name, engine::Vec2 pos, float blockSide,
                             const char* word = "ZOLT");

// Keeps a styled button's label and icon readable while it cannot be pressed.
class ButtonLabelTint : public engine::Component {
 public:
  ButtonLabelTint(engine::Button* button, engine::Text* label, engine::Image* icon, engine::Color text);

 protected:
  void LateUpdate() override;

 private:
  engine::ComponentRef<engine::Button> button_;
  engine::ComponentRef<engine::Text> label_;
  engine::ComponentRef<engine::Image> icon_;
  engine::Color text_;
};

// Keeps a button's icon just left of its label's text, so the two sit centred as one
// whatever the text's length in the current locale.
class IconBesideLabel : public engine::Component {
 public:
  IconBesideLabel(engine::Image* icon, engine::Text* label, float gap);

 protected:
  void LateUpdate() override;

 private:
  engine::ComponentRef<engine::Image> icon_;
  engine::ComponentRef<engine::Text> label_;
  float gap_;
  std::string placedFor_;  // the text and size the icon was last placed for
  float placedSize_ = -1;
};

}  // namespace zolt::style

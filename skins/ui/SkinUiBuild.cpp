/*
 * Every builder adds one child under the given parent through Box and returns the part a caller
 * goes on to adjust. They nest: TextButton is a Panel whose object also gets the Button and holds
 * a Label.
 */
#include "skins/ui/SkinUiBuild.h"

#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/UiKit.h"

namespace zolt::skinui {

engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
  return style::Box(parent, name.c_str(), pos, size);
}

engine::Image& Panel(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                     engine::Color color, bool rounded) {
  engine::GameObject& go = Box(parent, name, pos, size);
  auto& image = go.AddComponent<engine::Image>();
  // The cast drops const without copying, so the image shares the sprite it was handed.
  if (rounded) image.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(24)));
  image.SetColor(color);
  return image;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                    float fontSize, engine::Color color, const std::string& key, const std::string& text) {
  engine::GameObject& go = Box(parent, name, pos, size);
  auto& t = go.AddComponent<engine::Text>();
  t.SetFontSize(fontSize);
  t.SetColor(color);
  // Lets a press over the text reach the Image behind it, as on a TextButton.
  t.SetRaycastTarget(false);
  // A key wins: when both are given, text is ignored.
  if (!key.empty())
    go.AddComponent<engine::LocalizedText>().Set(key);
  else
    t.SetText(text);
  return t;
}

engine::Button& TextButton(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                           engine::Color color, const std::string& key, float fontSize) {
  engine::Image& image = Panel(parent, name, pos, size, color);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  // Covers the whole button; no text is passed, so an empty key leaves the label blank.
  Label(image.gameObject(), "Label", {0, 0}, size, fontSize, engine::Color::White(), key);
  return button;
}

}  // namespace zolt::skinui

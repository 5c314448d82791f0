/*
 * Thin helpers over style::Box for boxes and plain labels.
 */
#include "features/ui/UiParts.h"

#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/UiKit.h"

namespace zolt::ui {

// Size comes before pos here but after it in style::Box; both are Vec2, so the compiler would not
// notice a mix-up.
engine::GameObject& Box(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos) {
  return style::Box(parent, name, pos, size);
}

engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos, float fontSize,
                    engine::Color color, const char* key) {
  engine::GameObject& go = Box(parent, name, size, pos);
  auto& text = go.AddComponent<engine::Text>();
  text.SetFontSize(fontSize);
  text.SetColor(color);
  text.SetRaycastTarget(false);
  // Without a key no LocalizedText is added and the caller sets the text.
  if (key) go.AddComponent<engine::LocalizedText>().Set(key);
  return text;
}

}  // namespace zolt::ui

#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// Small builders for the skin and home screens drawn in code: a centred box, a
// coloured image, a label (optionally localized) and a button with its label.
namespace zolt::skinui {

engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size);
engine::Image& Panel(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                     engine::Color color, bool rounded = false);
// key empty: a plain label showing text.
engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                    float fontSize, engine::Color color, const std::string& key, const std::string& text = {});
engine::Button& TextButton(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                           engine::Color color, const std::string& key, float fontSize = 48);

}  // namespace zolt::skinui

#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace zolt::ui {

// A child with a centred rectangle of the given size at the given offset.
engine::GameObject& Box(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos);

// A label in its own box that lets touches through; with a key, its text follows
// the locale.
engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos, float fontSize,
                    engine::Color color, const char* key = nullptr);

}  // namespace zolt::ui

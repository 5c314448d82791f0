#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Text;
}

namespace zolt {

// The digits the item offer counts down with, as the offer drives them: the text
// and its colour here, the scale on the object's transform and the visibility on
// its active flag.
class ICounterText {
 public:
  virtual ~ICounterText() = default;
  virtual engine::GameObject& Object() const = 0;
  virtual const std::string& Text() const = 0;
  virtual void SetText(std::string text) = 0;
  virtual engine::Color Color() const = 0;
  virtual void SetColor(engine::Color color) = 0;
};

}  // namespace zolt

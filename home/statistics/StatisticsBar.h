#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace zolt {

// One bar of the daily-best graph: its height, the day under it, and whether it is
// the week's best or today.
class StatisticsBar : public engine::Component {
 public:
  enum class State { DEFAULT = 0, BEST = 1, TODAY = 2 };

  struct Parts {
    // Its top anchor, as a fraction of the parent's height, is the bar's height.
    engine::RectTransform* bar = nullptr;
    engine::Image* barImage = nullptr;
    engine::Text* tag = nullptr;
    engine::GameObject* crown = nullptr;
    engine::GameObject* todayText = nullptr;
    engine::Color bestColor, todayColor, defaultColor;
    std::shared_ptr<engine::Sprite> bestBarSprite, todayBarSprite, defaultBarSprite;
    // Tints of the bar per state; white keeps the sprites as drawn.
    engine::Color bestBarColor = engine::Color::White(), todayBarColor = engine::Color::White(),
                  defaultBarColor = engine::Color::White();
  };
  explicit StatisticsBar(Parts parts);

  // Grows the bar from the bottom to rate x 0.9 + 0.1 of the full height over 0.7 s.
  void SetFillRate(float rate);
  void SetTag(const std::string& tag);
  void SetState(State state);
  State CurrentState() const { return _state; }
  const std::string& Tag() const { return _tagText; }

 private:
  Parts _parts;
  State _state = State::DEFAULT;
  std::string _tagText;
};

}  // namespace zolt

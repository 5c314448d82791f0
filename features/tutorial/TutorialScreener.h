#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace zolt {

// A dimming screen with a round hole over the tray and groups of cut-out objects
// around it. No tutorial step shows it yet.
class TutorialScreener : public engine::Component {
 public:
  struct UnmaskObjectGroup {
    std::vector<engine::GameObject*> _unmaksRects;
    auto begin() const { return _unmaksRects.begin(); }
    auto end() const { return _unmaksRects.end(); }
  };

  TutorialScreener(engine::GameObject& unmaskCircle, engine::Transform& shapeContainer,
                   std::vector<UnmaskObjectGroup> unmaskRects, engine::Image& blackScreen)
      : unmaskCircle(&unmaskCircle), shapeContainer(&shapeContainer), unmaskRects(std::move(unmaskRects)),
        blackScreen(&blackScreen) {}
  ~TutorialScreener() override;

  // rectId must name a group (std::out_of_range otherwise).
  void TurnOnBlackScreener(int rectId);
  void TurnOffBlackScreener();

  engine::GameObject* unmaskCircle;
  engine::Transform* shapeContainer;
  std::vector<UnmaskObjectGroup> unmaskRects;
  engine::Image* blackScreen;

 protected:
  void Start() override;

 private:
  void DeactivateAll();
  engine::SequenceHandle _screeningTween;
};

}  // namespace zolt

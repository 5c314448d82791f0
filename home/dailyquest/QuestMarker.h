#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace zolt {

// One game's place on the quest widget's bar: a star that lights when the game
// was counted.
class QuestMarker : public engine::Component {
 public:
  QuestMarker(engine::RectTransform* star, engine::ParticleSystem* particle);

  // The star shown or hidden at once.
  void Initialize(bool on);
  // The star pops in with a burst.
  void TurnOn();
  void TurnOff();
  bool StarShown() const;

 private:
  engine::ComponentRef<engine::RectTransform> _star;
  engine::ComponentRef<engine::ParticleSystem> _particle;
};

}  // namespace zolt

#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace zolt {

// The loot box button of the home screen: enlarged, beating, shaken and sparkling
// while a box can be opened; plain and still otherwise.
class HomeLootBoxOpenButton : public engine::Component {
 public:
  // Scene data.
  engine::Transform* _rendering = nullptr;          // scaled
  engine::Transform* _boxImageTransform = nullptr;  // shaken
  engine::ParticleSystem* _particleSystem = nullptr;

  void Emphasize(bool on);
  void EmphasizeThis();
  void UnemphasizeThis();
  bool Emphasized() const { return _emphasized; }

 private:
  void PlayRendererBeat();
  void ShakeBox();

  engine::TweenHandle _scaleTween;
  engine::TweenHandle _boxShake;
  engine::TweenHandle _rendererBeat;
  bool _emphasized = false;
};

}  // namespace zolt

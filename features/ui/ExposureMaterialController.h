#pragma once
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace zolt {

// Writes `exposure` into a sprite's material every frame (an animation drives the
// value), and 0 when disabled.
class ExposureMaterialController : public engine::Component {
 public:
  explicit ExposureMaterialController(engine::SpriteRenderer& target) : _targetSpriteRenderer(&target) {}

  float exposure = 0;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::SpriteRenderer* _targetSpriteRenderer;
  std::shared_ptr<engine::Material> _material;
  int _exposureId = 0;
};

}  // namespace zolt

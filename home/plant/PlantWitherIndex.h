#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zolt {

// How withered one level's plant looks (0 fresh .. 1 dried out), written into
// its material's "Wither" every frame; the viewer tweens it.
class PlantWitherIndex : public engine::Component {
 public:
  explicit PlantWitherIndex(std::shared_ptr<engine::Material> material) : _plantMaterial(std::move(material)) {}

  float wither = 0;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  std::shared_ptr<engine::Material> _plantMaterial;
  int _witherProperty = 0;
};

// Squashes its targets as the plant withers: (1, 1) fresh to witheredScale dry.
class PlantWitherScaleListener : public engine::Component {
 public:
  PlantWitherScaleListener(PlantWitherIndex& index, std::vector<engine::GameObject*> targets)
      : _plantWitherIndex(index), _targetTransforms(std::move(targets)) {}

  float witheredScaleX = 0.9f;
  float witheredScaleY = 0.6f;

  void OnPlantWither(float w);

 protected:
  void LateUpdate() override;

 private:
  PlantWitherIndex& _plantWitherIndex;
  std::vector<engine::GameObject*> _targetTransforms;
};

}  // namespace zolt

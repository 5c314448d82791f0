/*
 * Feeds one wither value to a plant's look: in LateUpdate the index writes it to the material's
 * "Wither" float, and the listener reads the same field to scale its targets.
 */
#include "home/plant/PlantWitherIndex.h"

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace zolt {

void PlantWitherIndex::Start() { _witherProperty = engine::Material::PropertyToID("Wither"); }

void PlantWitherIndex::LateUpdate() {
  if (_plantMaterial) _plantMaterial->SetFloat(engine::Material::PropertyToID("Wither"), wither);
}

void PlantWitherScaleListener::LateUpdate() { OnPlantWither(_plantWitherIndex.wither); }

void PlantWitherScaleListener::OnPlantWither(float w) {
  // With witheredScaleY at 0.6, w = 0.5 gives 1 - 0.4 * 0.5 = 0.8; z stays 1.
  const engine::Vec3 s{1 + (witheredScaleX - 1) * w, 1 + (witheredScaleY - 1) * w, 1};
  for (engine::GameObject* t : _targetTransforms)
    if (t) t->transform().SetLocalScale(s);
}

}  // namespace zolt

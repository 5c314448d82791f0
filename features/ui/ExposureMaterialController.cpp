#include "features/ui/ExposureMaterialController.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace zolt {

void ExposureMaterialController::Start() {
  _material = _targetSpriteRenderer->sharedMaterial();
  if (!_material) {
    // A sprite with the default look gets a material of its own to write into.
    _material = std::make_shared<engine::Material>();
    _targetSpriteRenderer->SetSharedMaterial(_material);
  }
  _exposureId = engine::Material::PropertyToID("_Exposure");
}

void ExposureMaterialController::Update() {
  if (_material) _material->SetFloat(_exposureId, exposure);
}

void ExposureMaterialController::OnDisable() {
  if (_material) _material->SetFloat(_exposureId, 0);
}

}  // namespace zolt

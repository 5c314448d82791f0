/*
 * Fades a block to grey when its game-over event fires and restores the default material when it
 * returns to the manager. One tween handle serves both paths, so each kills the running fade
 * before it changes the material.
 */
#include "core/board/BlockDesaturator.h"

#include "core/board/BlockObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace zolt {

const int BlockDesaturator::_saturationId = engine::Material::PropertyToID("Saturation");

std::shared_ptr<engine::Material> BlockDesaturator::SharedDesaturateMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto m = std::make_shared<engine::Material>("BlockDesaturate");
    m->SetFloat(_saturationId, 1);
    return m;
  }();
  return material;
}

void BlockDesaturator::Start() {
  subscriptions_.Add(_blockObject->OnGameOver().Subscribe([this](engine::Unit) { Desaturate(); }));
  subscriptions_.Add(_blockObject->OnReturnToManager().Subscribe([this](engine::Unit) {
    _tween.Kill();
    _spriteRenderer->SetSharedMaterial(_spriteDefaultMaterial);
  }));
}

void BlockDesaturator::OnDestroy() { _tween.Kill(); }

void BlockDesaturator::Desaturate() {
  _tween.Kill();
  _spriteRenderer->SetSharedMaterial(_desaturateMaterial);
  // The fade must run on a private copy: writing to the shared material would grey other blocks
  // and leave the next fade starting from 0.
  _spriteRenderer->material();  // this sprite's own copy
  std::shared_ptr<engine::Material> own = _spriteRenderer->sharedMaterial();
  // The getter and setter hold the copy by shared pointer, so it lives as long as the tween needs
  // it.
  _tween = engine::Tween::To<float>(engine::TweenTarget{own.get(), static_cast<uint32_t>(_saturationId)},
                                    [own] { return own->GetFloat(_saturationId); },
                                    [own](float v) { own->SetFloat(_saturationId, v); }, 0.0f, kSeconds)
               .SetLink(*this);
}

}  // namespace zolt

/*
 * Gives the object's animator a random phase and rate once, at Start, from the shared generator;
 * an object without an animator is left alone.
 */
#include "shell/widgets/RandomAnimationOffsetSetter.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace zolt {

void RandomAnimationOffsetSetter::Start() {
  auto* animator = gameObject().GetComponent<engine::Animator>();
  if (!animator) return;
  animator->SetFloat("offset", engine::Random::Global().Range(0.f, 1.f));
  animator->SetFloat("speed", engine::Random::Global().Range(0.5f, 1.5f));
}

}  // namespace zolt

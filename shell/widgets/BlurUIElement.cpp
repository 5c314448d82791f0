/*
 * Drives an image's blur from a transition's progress and switches the image off at 0.
 */
#include "shell/widgets/BlurUIElement.h"

#include "engine/scene/GameObject.h"

namespace zolt {

void BlurUIElement::OnStart() {
  if (engine::Image* i = image.get()) i->material();
}

void BlurUIElement::OnProgressChanged(float progress) {
  engine::Image* i = image.get();
  if (!i) return;
  i->gameObject().SetActive(progress > 0);
  // Progress 0.5 gives a size of 1.5.
  i->material().SetFloat("_Size", kMaxSize * progress);
}

}  // namespace zolt

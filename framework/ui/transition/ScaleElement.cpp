/*
 * Progress picks one scale for all three axes; 0 to 1 at progress 1.1 gives 1.1.
 */
#include "framework/ui/transition/ScaleElement.h"

#include "engine/scene/GameObject.h"

void ScaleElement::OnProgressChanged(float progress) {
  const float s = offScale + (onScale - offScale) * progress;
  transform().SetLocalScale({s, s, s});
  gameObject().SetActive(s > offScale);
}

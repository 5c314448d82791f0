#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Fades and gates a whole subtree: alpha multiplies down the hierarchy; a group
// that is not interactable makes buttons and toggles below it inert; one that does
// not block raycasts lets touches through to what lies beneath. ignoreParentGroups
// stops the groups above from having a say.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float GetAlpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
};

}  // namespace engine

#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace zolt {

// One cell marker of the placement hint.
class UniquePlaceIndicatorSingle : public engine::Component {
 public:
  void SetActive(bool active) { gameObject().SetActive(active); }
  bool IsShown() const { return gameObject().activeSelf(); }
};

}  // namespace zolt

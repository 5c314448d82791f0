#pragma once
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace zolt {

// Keeps the area under the bonus panel starting 20 units below it as the panel
// folds and unfolds.
class CollectionSelectorArea : public engine::Component {
 public:
  CollectionSelectorArea(engine::GameObject* skinBonusArea, float height)
      : _skinBonusArea(skinBonusArea), _height(height) {}

 protected:
  void LateUpdate() override;

 private:
  engine::GameObject* _skinBonusArea;
  float _height;
};

}  // namespace zolt

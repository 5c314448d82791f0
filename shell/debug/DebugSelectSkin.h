#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace zolt {

class Equipment;
class SkinInfoTable;

// One button per skin of the catalogue, in its order, showing the skin's thumbnail;
// a click equips that skin, owned or not.
class DebugSelectSkin : public engine::Component {
 public:
  static constexpr const char* kThumbnailChild = "thumbnail";

  const SkinInfoTable* skinInfoTable = nullptr;
  Equipment* equipment = nullptr;
  // A button; the thumbnail goes to the image of its child "thumbnail", else to its own.
  engine::Prefab skinButtonPrefab;
  engine::GameObject* contents = nullptr;

 protected:
  void Start() override;
};

}  // namespace zolt

#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"

class UITransportDestination;

namespace zolt {

// A check of the fly-to: the key A sends a copy of the template from src to dst to
// be consumed there, the key S to stay there as dst's child.
class UITransporterTest : public engine::Component {
 public:
  static constexpr const char* kConsumedLog = "Arrived and consumed!";
  static constexpr const char* kSetParentLog = "Arrived and set parent!";

  // An object carrying a UITransportable.
  engine::Prefab transportable;
  engine::GameObject* src = nullptr;
  engine::ComponentRef<UITransportDestination> dst;

  void Send(bool setParent);

 protected:
  void Update() override;
};

}  // namespace zolt

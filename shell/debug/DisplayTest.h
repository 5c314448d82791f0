#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

namespace engine {
class Camera;
}

namespace zolt {

// A check of a second screen: camera1 draws on the first display, camera2 on the
// second, which is switched on when the device has one.
class DisplayTest : public engine::Component {
 public:
  engine::ComponentRef<engine::Camera> camera1;
  engine::ComponentRef<engine::Camera> camera2;

 protected:
  void Start() override;
};

}  // namespace zolt

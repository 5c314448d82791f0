#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

namespace zolt {

// A camera found at run time, shared by the canvases and fly-to animations that need it.
struct CameraLocator {
  engine::ComponentRef<engine::Camera> Camera;
};

// Registers the camera on its object with a locator when created.
class CameraLocatorRegister : public engine::Component {
 public:
  CameraLocator* cameraLocator = nullptr;

 protected:
  void Awake() override;
};

// Gives its canvas the located camera when created (after the register, in scene order).
class UICameraLinker : public engine::Component {
 public:
  CameraLocator* cameraLocator = nullptr;

 protected:
  void Awake() override;
};

// Makes the camera on its object the fly-to canvas's camera whenever enabled.
class UITransportCamera : public engine::Component {
 protected:
  void OnEnable() override;
};

}  // namespace zolt

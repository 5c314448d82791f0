#pragma once
#include "engine/scene/Component.h"

namespace zolt {

// Fits the camera on its object to the screen: 11.5 world units wide on screens
// narrower than 11.5 : 22, else 22 units high, seen from the camera's distance.
class CameraFOVSetter : public engine::Component {
 public:
  // Half the visible height for an aspect (width / height).
  static float HalfHeight(float aspect);
  static float HalfHeightViral(float aspect);
  // Vertical field of view in degrees for a half height seen from distance d.
  static float FieldOfView(float halfHeight, float distance);

  void SetFOV();
  void SetFOV_Viral();

 protected:
  void Start() override { SetFOV(); }

 private:
  void Apply(float halfHeight);
};

}  // namespace zolt

/*
 * Derives a half height from the camera's aspect, then the vertical field of view that shows it
 * from the camera's distance to the z = 0 plane.
 */
#include "shell/widgets/CameraFOVSetter.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace zolt {

float CameraFOVSetter::HalfHeight(float aspect) {
  if (aspect <= 0) return 11;
  // At aspect 0.5 a height of 22 is only 11 wide, so the half height becomes 11.5 / 0.5 * 0.5 =
  // 11.5; aspect 0.6 is 13.2 wide and keeps 11.
  return aspect * 22 < 11.5f ? 11.5f / aspect * 0.5f : 11.f;
}

float CameraFOVSetter::HalfHeightViral(float aspect) { return aspect <= 0 ? 11.f : 17.5f / aspect * 0.5f; }

float CameraFOVSetter::FieldOfView(float halfHeight, float distance) {
  constexpr float kPi = 3.14159265358979f;
  return 2 * std::atan(halfHeight / distance) * 180.f / kPi;
}

void CameraFOVSetter::Apply(float halfHeight) {
  auto* camera = gameObject().GetComponent<engine::Camera>();
  if (!camera) return;
  float d = -gameObject().transform().position().z;
  if (d <= 0) d = 10;  // a 2D camera on the plane: any distance maps back to the same size
  camera->SetFieldOfView(FieldOfView(halfHeight, d), d);
}

void CameraFOVSetter::SetFOV() {
  if (auto* camera = gameObject().GetComponent<engine::Camera>()) Apply(HalfHeight(camera->aspect()));
}

void CameraFOVSetter::SetFOV_Viral() {
  if (auto* camera = gameObject().GetComponent<engine::Camera>()) Apply(HalfHeightViral(camera->aspect()));
}

}  // namespace zolt

/*
 * Keeps a shared list of enabled cameras and converts points between world, screen and viewport
 * space. Enabling appends a camera, disabling or destroying removes it, and CurrentView() takes
 * its view from the camera main() finds there. World conversions build a fresh WorldView on each
 * call, so a moved or resized camera counts at once.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <algorithm>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Enabled cameras in the order they were enabled; the main thread owns it.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> list;
  return list;
}
}  // namespace

Camera* Camera::main() {
  // A camera that is disabled and enabled again goes to the back, so another one of display 0 may
  // become main.
  for (Camera* c : Enabled())
    if (c->targetDisplay == 0) return c;
  return nullptr;
}

WorldView Camera::CurrentView() {
  if (Camera* c = main()) return c->View();
  WorldView v;
  v.screenSize = Screen::size();
  return v;
}

WorldView Camera::View() const {
  WorldView v;
  v.position = transform().position().xy();
  // PixelsPerUnit() divides by this size, so zero, negative and NaN values become a tiny positive
  // one.
  v.orthographicSize = orthographicSize > 0 ? orthographicSize : 0.0001f;
  v.screenSize = Screen::size();
  return v;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  // With size 5 on a 1080 x 1920 screen a unit is 192 pixels: one unit right of the camera lands
  // at (732, 960).
  Vec2 s = View().WorldToScreen(world.xy());
  return {s.x, s.y, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 w = View().ScreenToWorld(screen.xy());
  return {w.x, w.y, screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  Vec2 size = Screen::size();
  return {screen.x / size.x, screen.y / size.y, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  Vec2 size = Screen::size();
  return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnEnable() {
  auto& l = Enabled();
  // Enabling twice must not list a camera twice.
  if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }
void Camera::OnDestroy() { std::erase(Enabled(), this); }

float Camera::OrthographicSizeForFieldOfView(float fieldOfViewDegrees, float distance) {
  constexpr float kPi = 3.14159265358979f;
  // 60 degrees seen from distance 10 gives 10 * tan(30°), about 5.77.
  return distance * std::tan(fieldOfViewDegrees * kPi / 180.f * 0.5f);
}

void Camera::SetFieldOfView(float fieldOfViewDegrees, float distance) {
  fieldOfView_ = fieldOfViewDegrees;
  orthographicSize = OrthographicSizeForFieldOfView(fieldOfViewDegrees, distance);
}

}  // namespace engine

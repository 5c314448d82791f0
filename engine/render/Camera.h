#pragma once
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

// Orthographic 2D camera. Its object's position is the centre of the view; it shows
// 2 * orthographicSize world units from the bottom of the screen to the top.
// Screen points are in logical screen units (Screen::size()), origin bottom-left;
// viewport points run 0..1 across the screen. z passes through unchanged.
class Camera : public Component {
 public:
  float orthographicSize = 5;
  // The screen it draws on (Display); only display 0's cameras make the main view.
  int targetDisplay = 0;

  Camera() = default;

  // A perspective rule carried onto this 2D camera: a vertical field of view seen
  // from `distance` in front of the plane shows 2 * distance * tan(fov / 2) units
  // from bottom to top, which becomes the orthographic size.
  static float OrthographicSizeForFieldOfView(float fieldOfViewDegrees, float distance);
  void SetFieldOfView(float fieldOfViewDegrees, float distance);
  float fieldOfView() const { return fieldOfView_; }
  ~Camera() override;

  // The first enabled camera of display 0 (the game's main camera); null when there is none.
  static Camera* main();
  // The view the renderer uses: the main camera's, else a default one at the origin.
  static WorldView CurrentView();

  WorldView View() const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float fieldOfView_ = 0;
};

}  // namespace engine

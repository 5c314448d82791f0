#pragma once
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

namespace engine {

class Graphic;
class RectTransform;

// What the walk of a canvas tree knows at one node: the combined group alpha and
// flags, and the clip of the masks above.
struct UiNodeState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool hasClip = false;
  RectF clip;
  int sortOrder = 0;
};

// The root of a UI tree, drawn in screen space over the whole 1080 x 1920 logical
// canvas. Children draw in sibling order (later siblings on top); canvases draw in
// sortOrder (higher on top; equal orders in the order they were enabled). A canvas
// below another canvas is part of that canvas's tree unless overrideSorting gives it
// its own order. A disabled canvas draws nothing and catches no touches.
class Canvas : public Component, public DrawSource {
 public:
  // A world-space canvas is drawn like a screen-space one over its camera's view,
  // so it follows that camera; until a camera is linked, or once it is gone, it
  // draws nothing and catches no touches.
  enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

  int sortingOrder = 0;
  bool overrideSorting = false;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

  Camera* worldCamera() const { return worldCamera_.get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_.Reset(camera); }

  int GetSortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }

  // No canvas above this one.
  bool isRootCanvas() const;
  // Draws and catches touches on its own: a root canvas or an override-sorting one
  // (both enabled and active).
  bool drawsSeparately() const;
  Canvas* rootCanvas();
  RectTransform& rectTransform();

  // Calls fn for every graphic of this canvas's tree that is active and enabled, in
  // draw order, with the state of its node.
  void Walk(const std::function<void(Graphic&, const UiNodeState&)>& fn);

  void Draw(DrawList& list) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  UiNodeState InitialState();
  void WalkNode(GameObject& go, UiNodeState state, const std::function<void(Graphic&, const UiNodeState&)>& fn);
  bool registered_ = false;
  ComponentRef<Camera> worldCamera_;
};

// Alpha and flags of the groups on `go` and above, as a touch or a draw at `go` sees them.
UiNodeState GroupStateAt(const GameObject& go);

}  // namespace engine

#pragma once
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Engine;
class Graphic;

// Turns the frame's pointer input into UI events.
//
// Every frame, in the Input phase after the backend has fed engine::Input, the
// pointer (mouse or first finger) is hit-tested against the enabled canvases: the
// top-most graphic that catches touches wins (higher canvas sort order on top, then
// later in draw order). Groups that do not block raycasts let touches through;
// inactive objects and disabled graphics or canvases are not hit. Positions are
// taken as logical canvas points: the backends letterbox the 1080 x 1920 canvas and
// deliver input already in its coordinates, origin bottom-left.
//
// A press goes to the nearest IPointerDownHandler at or above the hit; release
// sends IPointerUpHandler to the same receiver, and a click when the release lands
// on the same click receiver. Moving the held pointer past dragThreshold starts a
// drag of the nearest IDragHandler; a press receiver that is not the drag receiver
// then gets its up at once and loses the click (a button inside a scroll view).
class EventSystem {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem* Current();

  // Switches dispatch off and on as a whole. Switching off ends a press in progress
  // (up and end of drag, no click) so widgets do not stay pressed.
  void SetEnabled(bool on);
  bool enabled() const { return enabled_; }

  float dragThreshold = 10;

  // Whether the pointer (or the given canvas point) is over a graphic that catches touches.
  bool IsPointerOverUI() const;
  bool IsPointerOverUI(Vec2 canvasPoint) const;
  // The top-most graphic that catches a touch at the point, or null.
  Graphic* Raycast(Vec2 canvasPoint) const;
  // Every graphic under the point that catches touches, top-most first.
  std::vector<Graphic*> RaycastAll(Vec2 canvasPoint) const;

  // Canvases in the order they draw (bottom first).
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  void RegisterCanvas(Canvas* c);
  void UnregisterCanvas(Canvas* c);

  // The text field that has the keyboard (one at a time), or null. A press that
  // does not land on its object takes the focus away.
  Component* focused() const { return focused_.get(); }
  void SetFocused(Component* field) { focused_.Reset(field); }

  // Runs one frame of dispatch (the Input hook calls it).
  void Process();

 private:
  void Release(bool deliverClick);

  Engine& engine_;
  int hook_ = 0;
  bool enabled_ = true;
  std::vector<ComponentRef<Canvas>> canvases_;

  bool pressed_ = false;
  PointerEventData data_;
  ComponentRef<Component> pressReceiver_;  // a component on the press receiver object
  ComponentRef<Component> clickReceiver_;
  ComponentRef<Component> dragReceiver_;
  ComponentRef<Component> pressHit_;       // the graphic hit at the press
  bool eligibleForClick_ = false;
  Vec2 lastPosition_;
  ComponentRef<Component> focused_;
};

}  // namespace engine

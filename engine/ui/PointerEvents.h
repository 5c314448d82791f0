#pragma once
#include "engine/core/Math.h"

namespace engine {

// One pointer's state as handlers see it. Positions are logical canvas points
// (origin bottom-left, y up).
struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;          // since the previous frame
  Vec2 pressPosition;  // where the press began
  bool dragging = false;
};

// Components implement these to receive pointer events. The event system finds the
// receiver on the touched object or its nearest ancestor that has one, and calls
// every component of that object implementing the interface.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Down and up on the same receiver, with no drag of another receiver in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine

#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"

namespace zolt {

// Hands every drag it receives to the vertical list and to the horizontal pager
// around it, in that order, so a list inside a pager scrolls both ways.
class FixScrollRect : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
 public:
  // The pager is any component taking the three drag calls.
  FixScrollRect(engine::ScrollRect* scrollRect, engine::Component* horizontalScrollSnap)
      : scrollRect(scrollRect), horizontalScrollSnap(horizontalScrollSnap) {}

  engine::ComponentRef<engine::ScrollRect> scrollRect;
  engine::ComponentRef<engine::Component> horizontalScrollSnap;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
};

}  // namespace zolt

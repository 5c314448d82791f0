#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

// Turns a horizontal ScrollRect into pages one viewport wide: its content's
// children are the pages, left to right. After a drag the content glides to the
// nearest page (a short swipe is enough to turn one page); GoToScreen turns to a
// page by code. Pages may be added while it runs. The page-changed event carries
// the new page index and is raised once per change, whoever caused it.
class HorizontalScrollSnap : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  explicit HorizontalScrollSnap(ScrollRect& scrollRect) : scrollRect_(&scrollRect) {}

  // Seconds for a glide to settle, roughly.
  float transitionTime = 0.25f;
  // A drag farther than this share of a page turns the page.
  float swipeThreshold = 0.15f;

  UiEvent<int> OnSelectionPageChangedEvent;

  // Makes page the last page, sized to the viewport.
  void AddChild(GameObject& page);
  int ChildObjectCount() const;
  int CurrentPage() const { return currentPage_; }
  // Clamped to the pages there are; animated unless instantly.
  void GoToScreen(int page, bool instantly = false);
  void NextScreen() { GoToScreen(currentPage_ + 1); }
  void PreviousScreen() { GoToScreen(currentPage_ - 1); }
  bool IsMoving() const { return moving_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  float PageWidth();
  float TargetX(int page);
  void Layout();
  void SetPage(int page);

  ComponentRef<ScrollRect> scrollRect_;
  int currentPage_ = 0;
  bool moving_ = false;
  bool dragging_ = false;
  float dragStartX_ = 0;
};

}  // namespace engine

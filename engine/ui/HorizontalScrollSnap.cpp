#include "engine/ui/HorizontalScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

float HorizontalScrollSnap::PageWidth() {
  ScrollRect* s = scrollRect_.get();
  return s ? std::max(1.0f, s->viewport().size().x) : 1.0f;
}

float HorizontalScrollSnap::TargetX(int page) { return -PageWidth() * static_cast<float>(page); }

int HorizontalScrollSnap::ChildObjectCount() const {
  ScrollRect* s = scrollRect_.get();
  RectTransform* content = s ? s->content() : nullptr;
  return content ? static_cast<int>(content->gameObject().children().size()) : 0;
}

void HorizontalScrollSnap::Layout() {
  ScrollRect* s = scrollRect_.get();
  RectTransform* content = s ? s->content() : nullptr;
  if (!content) return;
  const float w = PageWidth();
  const float h = s->viewport().size().y;
  const int n = ChildObjectCount();
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({w * static_cast<float>(std::max(n, 1)), h});
  int i = 0;
  for (const auto& child : content->gameObject().children()) {
    RectTransform& page = RectTransform::Ensure(*child);
    page.SetAnchors({0, 0.5f}, {0, 0.5f});
    page.SetPivot({0.5f, 0.5f});
    page.SetSizeDelta({w, h});
    page.SetAnchoredPosition({w * (static_cast<float>(i) + 0.5f), 0});
    ++i;
  }
}

void HorizontalScrollSnap::AddChild(GameObject& page) {
  ScrollRect* s = scrollRect_.get();
  RectTransform* content = s ? s->content() : nullptr;
  if (!content) return;
  RectTransform::Ensure(page).SetParent(content, false);
  Layout();
  // Stay on the page in view: adding to the right moves nothing.
  content->SetAnchoredPosition({TargetX(currentPage_), content->anchoredPosition().y});
}

void HorizontalScrollSnap::SetPage(int page) {
  if (page == currentPage_) return;
  currentPage_ = page;
  OnSelectionPageChangedEvent.Invoke(page);
}

void HorizontalScrollSnap::GoToScreen(int page, bool instantly) {
  const int n = ChildObjectCount();
  if (n == 0) return;
  page = std::clamp(page, 0, n - 1);
  ScrollRect* s = scrollRect_.get();
  if (s) s->StopMovement();
  moving_ = !instantly;
  if (instantly && s && s->content())
    s->content()->SetAnchoredPosition({TargetX(page), s->content()->anchoredPosition().y});
  SetPage(page);
}

void HorizontalScrollSnap::OnBeginDrag(PointerEventData&) {
  ScrollRect* s = scrollRect_.get();
  if (!s || !s->content()) return;
  dragging_ = true;
  moving_ = false;
  dragStartX_ = s->content()->anchoredPosition().x;
}

void HorizontalScrollSnap::OnDrag(PointerEventData&) {}

void HorizontalScrollSnap::OnEndDrag(PointerEventData&) {
  ScrollRect* s = scrollRect_.get();
  if (!dragging_ || !s || !s->content()) return;
  dragging_ = false;
  const float w = PageWidth();
  const float moved = s->content()->anchoredPosition().x - dragStartX_;
  int page = currentPage_;
  if (moved < -w * swipeThreshold) page = currentPage_ + std::max(1, static_cast<int>(std::lround(-moved / w)));
  else if (moved > w * swipeThreshold) page = currentPage_ - std::max(1, static_cast<int>(std::lround(moved / w)));
  GoToScreen(page);
  moving_ = true;  // back into place even when the page stays
}

void HorizontalScrollSnap::LateUpdate() {
  ScrollRect* s = scrollRect_.get();
  if (!moving_ || dragging_ || !s || !s->content()) return;
  s->StopMovement();
  RectTransform& content = *s->content();
  const Vec2 pos = content.anchoredPosition();
  const float target = TargetX(currentPage_);
  // Exponential approach: about 99% of the way after transitionTime.
  const float k = transitionTime > 0 ? 1.0f - std::exp(-4.6f * Time::deltaTime() / transitionTime) : 1.0f;
  float x = pos.x + (target - pos.x) * k;
  if (std::fabs(target - x) < 0.5f) {
    x = target;
    moving_ = false;
  }
  content.SetAnchoredPosition({x, pos.y});
}

}  // namespace engine

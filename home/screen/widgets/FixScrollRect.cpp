/*
 * Passes the begin, move and end of a drag on to two receivers through one shared helper, so both
 * see the same event object, the list first.
 */
#include "home/screen/widgets/FixScrollRect.h"

namespace zolt {

namespace {
// The list's type is known to have the handler, so a static cast will do. The pager is known only
// as a component, so it is asked at run time; a null pager or one lacking that handler is skipped.
template <typename Handler, typename Call>
void Forward(engine::ScrollRect* list, engine::Component* pager, Call call) {
  if (list) call(static_cast<Handler&>(*list));
  if (auto* h = dynamic_cast<Handler*>(pager)) call(*h);
}
}  // namespace

void FixScrollRect::OnBeginDrag(engine::PointerEventData& e) {
  Forward<engine::IBeginDragHandler>(scrollRect.get(), horizontalScrollSnap.get(),
                                     [&e](engine::IBeginDragHandler& h) { h.OnBeginDrag(e); });
}

void FixScrollRect::OnDrag(engine::PointerEventData& e) {
  Forward<engine::IDragHandler>(scrollRect.get(), horizontalScrollSnap.get(),
                                [&e](engine::IDragHandler& h) { h.OnDrag(e); });
}

void FixScrollRect::OnEndDrag(engine::PointerEventData& e) {
  Forward<engine::IEndDragHandler>(scrollRect.get(), horizontalScrollSnap.get(),
                                   [&e](engine::IEndDragHandler& h) { h.OnEndDrag(e); });
}

}  // namespace zolt

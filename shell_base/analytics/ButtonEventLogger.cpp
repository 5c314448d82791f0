/*
 * Logs an activity for presses on the selectable of its own object, attaching a listener in Start
 * and detaching it in OnDestroy.
 */
#include "shell_base/analytics/ButtonEventLogger.h"

#include "engine/scene/GameObject.h"
#include "shell_base/analytics/UserActivityEventLogger.h"

namespace zolt {

void ButtonEventLogger::Start() {
  engine::Selectable* selectable = gameObject().GetComponent<engine::Selectable>();
  // Without a selectable the reference stays empty, and OnDestroy then has nothing to detach.
  if (!selectable) return;
  _selectable = selectable;
  // A control that cannot be pressed does not take the selection.
  _listener = selectable->onPointerDown.AddListener([this](engine::PointerEventData&) {
    engine::Selectable* s = _selectable.get();
    if (s && s->IsInteractable()) UserActivityEventLogger::LogActivity(_activityActionId, _subId);
  });
}

void ButtonEventLogger::OnDestroy() {
  if (engine::Selectable* s = _selectable.get()) s->onPointerDown.RemoveListener(_listener);
}

}  // namespace zolt

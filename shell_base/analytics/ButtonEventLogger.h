#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Selectable.h"
#include "shell_base/analytics/UserActivityActionId.h"

namespace zolt {

// Reports a user activity each time the control on its own object becomes the
// selected control (a press on it while it can be pressed).
class ButtonEventLogger : public engine::Component {
 public:
  ButtonEventLogger(UserActivityActionId activityActionId, int subId)
      : _activityActionId(activityActionId), _subId(subId) {}

  // For a button reused for several items: the id sent from the next press on.
  void SetSubId(int id) { _subId = id; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  UserActivityActionId _activityActionId;
  int _subId;
  engine::ComponentRef<engine::Selectable> _selectable;
  int _listener = 0;
};

}  // namespace zolt

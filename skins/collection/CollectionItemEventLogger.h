#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "shell_base/analytics/UserActivityActionId.h"

namespace zolt {

// Reports a user activity with the skin's id on every tap of the collection cell
// on its own object.
class CollectionItemEventLogger : public engine::Component {
 public:
  explicit CollectionItemEventLogger(UserActivityActionId activityId) : _activityId(activityId) {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Listen(int itemId);

  UserActivityActionId _activityId;
  engine::Subscription _initialized;
  engine::Subscription _clicked;
};

}  // namespace zolt

#pragma once
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace zolt {

// Starts the analytics and messaging services before anything talks to them. The
// analytics loggers sit on this object's children, inactive; they are switched on
// only when the service reports its dependencies available, so no event is sent
// when it cannot start. Awaited once by the boot.
class CloudServicesLoader : public engine::Component {
 public:
  engine::Task<> Load();
};

}  // namespace zolt

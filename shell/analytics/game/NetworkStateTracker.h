#pragma once
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace zolt {

// Logs "network_state_changed" when the device went online or offline since the
// previous check; checks every 10 s while it lives. The check at start never logs.
class NetworkStateTracker : public engine::Component {
 public:
  static constexpr int kIntervalMs = 10000;

  void Start() override;

 private:
  engine::Task<> Run();
  void Check();

  bool _prev = false;
};

}  // namespace zolt

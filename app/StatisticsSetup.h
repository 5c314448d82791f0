#pragma once

namespace engine {
class Engine;
}

#include <memory>

#include "engine/scene/Component.h"
#include "home/statistics/StatisticsManager.h"
#include "home/statistics/StatisticsRecorder.h"

namespace app {

// Owns the run's statistics; the core reads their average until the engine goes.
// The boot step loads them and leaves the recorder here.
class StatisticsHost : public engine::Component {
 public:
  zolt::StatisticsManager statistics;
  std::unique_ptr<zolt::StatisticsRecorder> recorder;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// The statistics of Normal games (loaded from their save by the boot, then recorded
// and saved at every Normal game over), and registered as the core's score-average source for as
// long as the engine runs.
void SetUpStatistics(engine::Engine& engine);

}  // namespace app

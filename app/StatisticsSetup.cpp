#include "app/StatisticsSetup.h"

#include <optional>

#include "core/records/IScoreAverageSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "home/statistics/StatisticsManager.h"
#include "home/statistics/StatisticsRecorder.h"

namespace app {

namespace {
// Owns the run's statistics; the core reads their average until the engine goes.
class StatisticsHost : public engine::Component {
 public:
  zolt::StatisticsManager statistics;

 protected:
  void Awake() override {
    recorder_.emplace(statistics);
    zolt::IScoreAverageSource::Register(&statistics);
  }
  void OnDestroy() override {
    zolt::IScoreAverageSource::Register(nullptr);
    recorder_.reset();
  }

 private:
  std::optional<zolt::StatisticsRecorder> recorder_;
};
}  // namespace

void SetUpStatistics(engine::Engine& engine) {
  engine.PersistentScene().CreateObject("StatisticsManager").AddComponent<StatisticsHost>();
}

}  // namespace app

/*
 * Puts a persistent object in the scene that lends its statistics to the core. Awake registers a
 * pointer to its own member, so OnDestroy must withdraw it before that member is destroyed.
 */
#include "app/StatisticsSetup.h"

#include <memory>

#include "core/records/IScoreAverageSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "home/statistics/StatisticsManager.h"
#include "home/statistics/StatisticsRecorder.h"

namespace app {

void StatisticsHost::Awake() { zolt::IScoreAverageSource::Register(&statistics); }

void StatisticsHost::OnDestroy() {
  zolt::IScoreAverageSource::Register(nullptr);
  recorder.reset();
}

void SetUpStatistics(engine::Engine& engine) {
  engine.PersistentScene().CreateObject("StatisticsManager").AddComponent<StatisticsHost>();
}

}  // namespace app

/*
 * Adds a DayPassedChecker object to the persistent scene; a second call would add a second one, as
 * none is looked for first.
 */
#include "app/DayChangeSetup.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/boot/DayPassedChecker.h"

namespace app {

void SetUpDayChange(engine::Engine& engine) {
  engine.PersistentScene().CreateObject("DayPassedChecker").AddComponent<zolt::DayPassedChecker>();
}

}  // namespace app

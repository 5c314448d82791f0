/*
 * Wraps the synchronous set-up of the core managers as boot steps that await nothing themselves. A
 * step given a manager pointer passes it through Need, so a null one throws std::logic_error
 * naming the step instead of being dereferenced.
 */
#include "shell/boot/CoreLoaders.h"

#include <stdexcept>
#include <string>

#include "core/records/HighScoreManager.h"
#include "core/records/PlayerMasteryManager.h"
#include "core/shapes/ShapeCatalog.h"
#include "engine/core/Engine.h"
#include "features/missions/RandomMissionController.h"
#include "features/tutorial/TutorialSystem.h"

namespace zolt {

namespace {
// A step placed without its manager is a scene mistake: say which.
template <typename T>
T& Need(T* p, const char* step) {
  if (!p) throw std::logic_error(std::string(step) + " has no manager set");
  return *p;
}
}  // namespace

engine::Task<> HighScoreManagerLoader::LoadSelf() {
  Need(_highScoreManager, "HighScoreManagerLoader").Initialize();
  // Makes the body a coroutine; without it the function would have to return a Task itself.
  co_return;
}

engine::Task<> PlayerMasteryLoader::LoadSelf() {
  Need(_playerMasteryManager, "PlayerMasteryLoader").Initialize();
  co_return;
}

engine::Task<> RandomMissionLoader::LoadSelf() {
  Need(_randomMissionController, "RandomMissionLoader").Initialize();
  co_return;
}

engine::Task<> ShapeCatalogLoader::LoadSelf() {
  // No Need here: the step holds its shapes by value, so there is no pointer to check.
  ShapeCatalog::LoadShapesTable(_scriptableShapes);
  co_return;
}

engine::Task<> TutorialSystemLoader::LoadSelf() {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) throw std::logic_error("TutorialSystemLoader runs without an engine");
  Need(_tutorialSystem, "TutorialSystemLoader").Initialize(*engine);
  co_return;
}

}  // namespace zolt

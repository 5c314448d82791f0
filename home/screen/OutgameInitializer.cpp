/*
 * Loads the home scene once behind the loading screen, making overlapping calls wait for the load
 * in progress.
 */
#include "home/screen/OutgameInitializer.h"

#include "core/environment/GamePlacementStack.h"
#include "core/environment/LoadingSystem.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"

namespace zolt {

engine::Task<> SimpleOutGameInitializer::Initialize() {
  while (_loading) co_await engine::NextFrame();
  // A waiting call ends here if that load succeeded; if it failed, the flag is still false and
  // this call loads the scene itself.
  if (_initialized) co_return;
  _loading = true;
  GamePlacementStack::Push(GamePlacementStack::Placement::HOME);
  if (_loadingSystem) _loadingSystem->Lock();
  // The loading screen is released also when the scene fails to load.
  struct Release {
    SimpleOutGameInitializer& self;
    // Also runs when the load throws, so _loading cannot stay set and leave other callers waiting
    // forever.
    ~Release() {
      if (self._loadingSystem) self._loadingSystem->Release();
      self._loading = false;
    }
  };
  {
    Release release{*this};
    co_await engine::Engine::Current()->LoadSceneAsync(_outgameSceneName);
  }
  _initialized = true;
}

}  // namespace zolt

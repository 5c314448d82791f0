#pragma once

namespace engine {
class Engine;
}

namespace app {

struct Options;
class StartFailure;

// Everything the app sets up on a new engine before the first frame, in both
// backends: scenes, app-wide services, the boot chain and the boot, which opens the
// home once it is done. A set-up that cannot go on is reported through failure.
void StartApp(engine::Engine& engine, const Options& options, StartFailure& failure);

// What one run of the app leaves in the process after its engine is gone, cleared
// so that a second run in the same process starts as a new process would.
void ResetProcessForRestart();

}  // namespace app

#pragma once
#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace zolt {

class LoadingSystem;
class Loader;

// Steps whose dependencies can never all finish: a cycle, or a dependency that is
// not an active step under the same chain. The message names each stuck step and
// what it still waits for.
class LoaderDependencyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The chain of boot steps: every active Loader on this object and below it, run one
// at a time, each once the steps it depends on have finished. Among the ready steps
// the hierarchy order decides; a step that is not ready yet goes behind every step
// still waiting. When all are done the steps' objects and this object are destroyed.
class SystemLoader : public engine::Component {
 public:
  explicit SystemLoader(LoadingSystem& loadingSystem) : _loadingSystem(&loadingSystem) {}

  // Holds one loading lock while it runs. A failing step fails the task at once:
  // later steps do not run, nothing is destroyed and the lock stays held. A full
  // pass over the waiting steps in which none could start fails it with a
  // LoaderDependencyError instead of retrying for ever.
  engine::Task<> Load();

 private:
  LoadingSystem* _loadingSystem;
};

}  // namespace zolt

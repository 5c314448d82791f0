#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace zolt {

// A boot step. The boot sequence runs each active loader once, after every loader
// it depends on has finished, with a log line before and after.
class Loader : public engine::Component {
 public:
  // The step's own work.
  virtual engine::Task<> LoadSelf() = 0;
  // The name in the boot log; the object's name unless a step names itself.
  virtual std::string LoaderName() const;

  // Set with the boot scene.
  std::vector<Loader*> dependencies;

  // Runs the step once: awaits its dependencies, then LoadSelf. A second call
  // awaits the first run; an error of the step (or of a dependency) ends every
  // caller's await with that error.
  engine::Task<> Load();
  bool IsDone() const { return done_.IsCompleted(); }

 private:
  engine::Task<> Run();

  bool started_ = false;
  engine::CompletionSource<> done_;
  std::optional<engine::Task<>> run_;
};

}  // namespace zolt

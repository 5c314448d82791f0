/*
 * Runs a boot step once however often Load is called: Run does the work, and every caller awaits
 * its outcome through done_.
 */
#include "shell_base/boot/loader/Loader.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace zolt {

std::string Loader::LoaderName() const { return gameObject().name(); }

engine::Task<> Loader::Load() {
  if (!started_) {
    // Set before Run is called, so a Load arriving meanwhile waits on done_ instead of starting
    // again.
    started_ = true;
    run_.emplace(Run());
  }
  co_await done_;
}

engine::Task<> Loader::Run() {
  try {
    for (Loader* dependency : dependencies)
      if (dependency) co_await dependency->Load();
    const std::string name = LoaderName();
    engine::Log::Info("{0} :: Start loading", name);
    co_await LoadSelf();
    engine::Log::Info("{0} :: Loading done", name);
    done_.TrySetResult();
  } catch (...) {
    done_.TrySetException(std::current_exception());
  }
}

}  // namespace zolt

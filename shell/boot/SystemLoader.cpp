#include "shell/boot/SystemLoader.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/environment/LoadingSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "shell_base/boot/loader/Loader.h"

namespace zolt {

namespace {

bool Ready(const Loader& step, const std::set<const Loader*>& completed) {
  return std::all_of(step.dependencies.begin(), step.dependencies.end(),
                     [&](const Loader* d) { return !d || completed.contains(d); });
}

std::string DescribeStuck(const std::deque<Loader*>& waiting, const std::set<const Loader*>& completed) {
  std::string text = "SystemLoader :: boot steps whose dependencies can never finish:";
  for (const Loader* step : waiting) {
    text += " " + step->LoaderName() + " (waits for";
    for (const Loader* d : step->dependencies)
      if (d && !completed.contains(d)) text += " " + d->LoaderName();
    text += ")";
  }
  return text;
}

}  // namespace

engine::Task<> SystemLoader::Load() {
  engine::Log::Info("SystemLoader :: Start loading");
  _loadingSystem->Lock();

  // Active objects only, this object first, then depth-first in sibling order.
  std::deque<Loader*> waiting;
  for (Loader* step : gameObject().GetComponentsInChildren<Loader>()) waiting.push_back(step);
  std::set<const Loader*> completed;
  std::vector<Loader*> completionOrder;

  // Put-backs since the last step ran: once every waiting step was put back in a
  // row, no later pass can differ, so the configuration can never finish.
  size_t putBacks = 0;
  while (!waiting.empty()) {
    Loader* step = waiting.front();
    waiting.pop_front();
    if (Ready(*step, completed)) {
      co_await step->Load();
      completed.insert(step);
      completionOrder.push_back(step);
      putBacks = 0;
      continue;
    }
    waiting.push_back(step);
    if (++putBacks >= waiting.size()) {
      const std::string message = DescribeStuck(waiting, completed);
      engine::Log::Error(message);
      throw LoaderDependencyError(message);
    }
  }

  engine::Engine* engine = engine::Engine::Current();
  for (Loader* step : completionOrder)
    if (engine) engine->Destroy(step->gameObject());
  _loadingSystem->Release();
  engine::Log::Info("SystemLoader :: Loading done");
  if (engine) engine->Destroy(gameObject());
  // The managers the steps made outlive them; there is no collector to run here.
}

}  // namespace zolt

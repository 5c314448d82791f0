#include "platform/async/MainThreadQueue.h"

#include "engine/core/Engine.h"

namespace platform {

MainThreadQueue::MainThreadQueue(engine::Engine& engine) : shared_(std::make_shared<Shared>()), engine_(engine) {
  hook_ = engine_.AddHook(engine::Engine::Phase::Input, [this] { Drain(); });
}

MainThreadQueue::~MainThreadQueue() {
  engine_.RemoveHook(hook_);
  std::vector<Job> left;
  {
    std::lock_guard<std::mutex> g(shared_->lock);
    shared_->open = false;
    left.swap(shared_->jobs);
  }
  // Dropped here, on the main thread: a job's captures (completion sources) may
  // release waiters when they go.
  left.clear();
}

MainThreadQueue::Poster MainThreadQueue::MakePoster() const {
  return [shared = shared_](Job job) {
    std::lock_guard<std::mutex> g(shared->lock);
    if (shared->open) shared->jobs.push_back(std::move(job));
  };
}

void MainThreadQueue::Drain() {
  std::vector<Job> jobs;
  {
    std::lock_guard<std::mutex> g(shared_->lock);
    jobs.swap(shared_->jobs);
  }
  for (auto& job : jobs) job();
}

}  // namespace platform

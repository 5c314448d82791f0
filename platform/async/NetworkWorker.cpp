#include "platform/async/NetworkWorker.h"

#include "engine/core/Engine.h"

namespace platform {

// The queue is made first so that it outlives this worker (extensions go in
// reverse order): every job posted by the worker reaches an open queue.
NetworkWorker::NetworkWorker(engine::Engine& engine) : post_(engine.Extension<MainThreadQueue>().MakePoster()) {}

NetworkWorker::~NetworkWorker() {
  std::deque<Job> dropped;
  {
    std::lock_guard<std::mutex> g(lock_);
    stopping_ = true;
    dropped.swap(jobs_);
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  dropped.clear();  // on the main thread: cancels the waiting tasks
}

void NetworkWorker::Enqueue(Job job) {
  {
    std::lock_guard<std::mutex> g(lock_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  wake_.notify_one();
}

void NetworkWorker::WaitIdle() {
  std::unique_lock<std::mutex> g(lock_);
  idle_.wait(g, [this] { return stopping_ || (jobs_.empty() && !running_); });
}

void NetworkWorker::Loop() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> g(lock_);
      running_ = false;
      if (jobs_.empty()) idle_.notify_all();
      wake_.wait(g, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      running_ = true;
    }
    job();
  }
}

}  // namespace platform

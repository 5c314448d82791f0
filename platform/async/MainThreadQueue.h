#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

// Hands work finished on a worker thread back to the main thread: posted jobs run
// at the start of the next frame, oldest first. One per engine (an extension).
class MainThreadQueue {
 public:
  using Job = std::function<void()>;
  // Thread-safe; once the queue has shut down a posted job is dropped unrun.
  using Poster = std::function<void(Job)>;

  explicit MainThreadQueue(engine::Engine& engine);
  ~MainThreadQueue();
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  Poster MakePoster() const;
  // Main thread: runs every job posted so far (the frame hook calls it).
  void Drain();

 private:
  struct Shared {
    std::mutex lock;
    std::vector<Job> jobs;
    bool open = true;
  };
  std::shared_ptr<Shared> shared_;
  engine::Engine& engine_;
  int hook_ = 0;
};

}  // namespace platform

#pragma once
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "platform/async/MainThreadQueue.h"

namespace engine {
class Engine;
}

namespace platform {

// One background thread for blocking network and file requests, so a frame never
// waits on them. Run's task completes on the main thread, through the engine's
// MainThreadQueue. One per engine (an extension); shutting down drops the requests
// not started yet (their tasks are cancelled) and waits for the running one, which
// its own time-out bounds.
class NetworkWorker {
 public:
  explicit NetworkWorker(engine::Engine& engine);
  ~NetworkWorker();
  NetworkWorker(const NetworkWorker&) = delete;
  NetworkWorker& operator=(const NetworkWorker&) = delete;

  // Main thread. work runs on the worker; what it returns or throws completes the task.
  template <typename R>
  engine::Task<R> Run(std::function<R()> work) {
    engine::CompletionSource<R> source;
    auto task = source.AsTask();
    Enqueue([work = std::move(work), source, post = post_]() mutable {
      std::optional<R> value;
      std::exception_ptr error;
      try {
        value.emplace(work());
      } catch (...) {
        error = std::current_exception();
      }
      // The source moves into the posted job, so the worker never holds the last
      // copy: completing and releasing waiters happen on the main thread only.
      post([source = std::move(source), value = std::move(value), error]() mutable {
        if (error)
          source.TrySetException(error);
        else
          source.TrySetResult(std::move(*value));
      });
    });
    return task;
  }

  // Blocks until no request is queued or running, so that what the finished ones
  // post reaches the next frame: a driver on a virtual clock then repeats its runs.
  void WaitIdle();

 private:
  using Job = std::function<void()>;
  void Enqueue(Job job);
  void Loop();

  MainThreadQueue::Poster post_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::condition_variable idle_;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform

/*
 * Resumes coroutines through a per-thread chain of loops, where a finishing task queues its
 * awaiter on the innermost loop. Also logs unobserved exceptions and holds the token of the
 * suspending task.
 */
#include "engine/async/Task.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::detail {

void ReportUnobservedException(std::exception_ptr e) {
  std::string what = "unknown exception";
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    what = ex.what();
  } catch (...) {
  }
  Log::Error("Unobserved task exception: {0}", what);
}

struct ResumeLoop {
  ResumeLoop* previous = nullptr;
  std::vector<std::coroutine_handle<>> pending;
};

namespace {
thread_local ResumeLoop* gLoop = nullptr;
}

bool DeferToResumeLoop(std::coroutine_handle<> h) {
  // False tells the finishing task to transfer to its awaiter directly.
  if (!gLoop) return false;
  gLoop->pending.push_back(h);
  return true;
}

void ResumeHandle(std::coroutine_handle<> h) {
  ResumeLoop loop;
  loop.previous = gLoop;
  gLoop = &loop;
  // Puts the outer loop back on exit, since a resumed coroutine may call ResumeHandle again.
  struct Restore {
    ResumeLoop& l;
    ~Restore() { gLoop = l.previous; }
  } restore{loop};
  h.resume();
  // Each finished task queues at most its one awaiter, so this stays short.
  for (size_t i = 0; i < loop.pending.size(); ++i) loop.pending[i].resume();
}

CancellationToken& SuspendingToken() {
  static CancellationToken token;
  return token;
}

}  // namespace engine::detail

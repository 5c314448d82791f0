#pragma once
#include <chrono>
#include <thread>

#include "engine/async/Task.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "tests/engine/TestSupport.h"

namespace platformtest {

// A headless engine on a fresh data folder.
struct Run {
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{engine::EngineConfig{dir.path(), 7, false}};
};

// Pumps frames until the task is done. Worker requests finish in real time, so
// the loop waits for real, bounded: a stuck request fails the test, not the suite.
template <typename T>
bool PumpUntilDone(engine::HeadlessBackend& backend, const engine::Task<T>& task,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!task.IsDone() && std::chrono::steady_clock::now() < end) {
    backend.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return task.IsDone();
}

}  // namespace platformtest

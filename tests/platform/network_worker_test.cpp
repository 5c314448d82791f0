// The background worker: results come back on the main thread, and a driver that
// waits for it to go idle gets them in the very next frame, whatever the threads do.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "platform/async/NetworkWorker.h"
#include "tests/engine/TestSupport.h"

namespace {

TEST(NetworkWorker, AfterWaitIdleEveryResultArrivesInTheNextFrame) {
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1}};
  auto& worker = backend.engine().Extension<platform::NetworkWorker>();
  worker.WaitIdle();  // nothing queued yet: returns at once

  const auto mainThread = std::this_thread::get_id();
  engine::Task<int> slow = worker.Run<int>([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 7;
  });
  engine::Task<int> failing = worker.Run<int>([]() -> int { throw std::runtime_error("no route"); });
  std::thread::id resumedOn;
  // Named: the coroutine reads its captures from the closure, which must outlive it.
  auto watcher = [&]() -> engine::Task<> {
    co_await slow;
    resumedOn = std::this_thread::get_id();
  };
  engine::Task<> watch = watcher();
  EXPECT_FALSE(slow.IsDone());

  worker.WaitIdle();
  backend.Step();
  ASSERT_TRUE(slow.IsDone());
  EXPECT_EQ(slow.Result(), 7);
  EXPECT_EQ(resumedOn, mainThread);
  ASSERT_TRUE(failing.IsFaulted());
  EXPECT_THROW(failing.Result(), std::runtime_error);
}

}  // namespace

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"

using namespace engine;

// Lines posted by a worker wait for the main thread: a sink removed meanwhile
// (its owner gone) is never called, and the others get them in order.
TEST(LogTest, PostedLinesReachSinksOnlyWhenDelivered) {
  auto removed = std::make_unique<LogCapture>();
  LogCapture kept;
  std::thread worker([] {
    Log::Post(LogLevel::Warning, "first");
    Log::Post(LogLevel::Error, "second");
  });
  worker.join();
  EXPECT_TRUE(kept.Entries().empty());
  removed.reset();
  Log::DeliverPosted();
  const auto entries = kept.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].text, "first");
  EXPECT_EQ(entries[1].level, LogLevel::Error);
  Log::DeliverPosted();  // delivered once only
  EXPECT_EQ(kept.Entries().size(), 2u);
}

// Saveables that hand the store a capture: the dictionary is built on the
// writer's worker from state copied at save time.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "save_test_support.h"

namespace zolt_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Where and how often the builders ran.
struct BuildLog {
  std::mutex m;
  std::vector<std::thread::id> threads;
  void Note() {
    std::lock_guard lock(m);
    threads.push_back(std::this_thread::get_id());
  }
};

struct CapturingSaveable : ISaveable {
  CapturingSaveable(std::string k, int v, std::shared_ptr<BuildLog> l) : key(std::move(k)), value(v), log(std::move(l)) {}
  std::string Key() const override { return key; }
  SaveDict GetSaveData() override {
    ++eagerCalls;
    return SaveDict{{"v", value}};
  }
  std::shared_ptr<const ISaveCapture> CaptureSaveData() override {
    return MakeSaveCapture([v = value, l = log, fail = failNext] {
      l->Note();
      if (fail) throw std::runtime_error("capture cannot be built");
      return SaveDict{{"v", v}};
    });
  }
  void Load(const SaveDict* d) override { loaded = d ? std::optional<SaveDict>(*d) : std::nullopt; }

  std::string key;
  int value;
  std::shared_ptr<BuildLog> log;
  bool failNext = false;
  int eagerCalls = 0;
  std::optional<SaveDict> loaded;
};

class SaveCaptureTest : public ::testing::Test {
 protected:
  void Restart() {
    SaveManager::WaitForPendingWrites();
    SaveManager::Initialize();
  }
  TempDir dir_;
  SaveFixture fixture_{dir_.path()};
  std::shared_ptr<BuildLog> builds_ = std::make_shared<BuildLog>();
};

TEST_F(SaveCaptureTest, WorkerBuildsFromTheStateTakenAtSave) {
  auto gate = std::make_shared<GateCodec>();
  SaveManager::SetCodec(gate);
  CapturingSaveable s("k", 1, builds_);
  SaveManager::Save(s);
  s.value = 2;  // changed while the write waits: the file keeps the saved state
  gate->WaitEntered(1);

  // A load meanwhile answers from the pending capture.
  CapturingSaveable pending("k", 0, builds_);
  ASSERT_TRUE(SaveManager::Load(pending));
  EXPECT_EQ(*pending.loaded, (SaveDict{{"v", 1}}));

  gate->Open();
  Restart();
  CapturingSaveable reader("k", 0, builds_);
  ASSERT_TRUE(SaveManager::Load(reader));
  EXPECT_EQ(*reader.loaded, (SaveDict{{"v", 1}}));
  EXPECT_EQ(s.eagerCalls, 0);
  // Built once by the worker and once for the pending load on this thread.
  ASSERT_EQ(builds_->threads.size(), 2u);
  EXPECT_EQ(std::count(builds_->threads.begin(), builds_->threads.end(), std::this_thread::get_id()), 1);
}

TEST_F(SaveCaptureTest, NestedRecordKeepsChildOrderAndKeyChecks) {
  TestNested parent("parent", SaveDict{{"own", 1}});
  CapturingSaveable first("first", 10, builds_);
  TestSaveable second("second", SaveDict{{"w", 20}});
  CapturingSaveable third("third", 30, builds_);
  parent.children = {&first, &second, &third};
  SaveManager::Save(parent);
  Restart();
  TestSaveable raw("parent");
  ASSERT_TRUE(SaveManager::Load(raw));
  const SaveDict expected{{"own", 1},
                          {"first", SaveDict{{"v", 10}}},
                          {"second", SaveDict{{"w", 20}}},
                          {"third", SaveDict{{"v", 30}}}};
  EXPECT_EQ(*raw.loads[0], expected);
  EXPECT_EQ(Encode(*raw.loads[0]), Encode(expected));

  // A captured child whose key clashes fails at once, before anything is queued.
  CapturingSaveable clash("own", 5, builds_);
  parent.children = {&first, &clash};
  EXPECT_THROW(SaveManager::Save(parent), SerializationException);
  CapturingSaveable twin("first", 5, builds_);
  parent.children = {&first, &twin};
  EXPECT_THROW(SaveManager::Save(parent), SerializationException);
  Restart();
  TestSaveable after("parent");
  ASSERT_TRUE(SaveManager::Load(after));
  EXPECT_EQ(*after.loads[0], expected);
}

TEST_F(SaveCaptureTest, BuilderErrorIsLoggedAndLaterWritesHappen) {
  LogCapture log;
  CapturingSaveable s("k", 1, builds_);
  s.failNext = true;
  SaveManager::Save(s);
  s.failNext = false;
  s.value = 2;
  SaveManager::Save(s);
  Restart();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unobserved task exception: capture cannot be built"));
  CapturingSaveable reader("k", 0, builds_);
  ASSERT_TRUE(SaveManager::Load(reader));
  EXPECT_EQ(*reader.loaded, (SaveDict{{"v", 2}}));
}

// The writer's failure lines reach the sinks on the thread that waits for it,
// never on the worker, where a sink being removed could still be running.
TEST_F(SaveCaptureTest, WriterLinesReachSinksOnTheMainThreadOnly) {
  struct FailingCodec : ISaveCodec {
    Korvi::Save::Nrbf::Result<std::vector<std::uint8_t>> Encode(const SaveDict&) const override {
      return Korvi::Save::Nrbf::Error{"value cannot be serialized"};
    }
    Korvi::Save::Nrbf::Result<SaveValue> Decode(std::span<const std::uint8_t> b) const override {
      return ISaveCodec::Default()->Decode(b);
    }
  };
  SaveManager::SetCodec(std::make_shared<FailingCodec>());
  std::mutex m;
  std::vector<std::thread::id> callers;
  const int sink = engine::Log::AddSink([&](const engine::LogEntry& e) {
    if (e.level != LogLevel::Error) return;
    std::lock_guard lock(m);
    callers.push_back(std::this_thread::get_id());
  });
  TestSaveable s("k", SaveDict{{"v", 1}});
  for (int i = 0; i < 3; ++i) SaveManager::Save(s);
  SaveManager::WaitForPendingWrites();
  engine::Log::RemoveSink(sink);
  ASSERT_EQ(callers.size(), 3u);
  for (auto id : callers) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
}  // namespace zolt_test

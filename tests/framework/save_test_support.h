/*
 * Gives save tests a throwaway data folder, saveables that record their loads, a codec that can
 * stall a write, and a headless engine with the save store started on that folder. A test creates
 * the folder first and passes its path to the fixture, so the fixture goes away first and its
 * pending writes end before the folder is removed. The store is reached through static calls, so
 * the fixture resets the codec on entry and exit to keep one test's codec out of the next.
 */
#pragma once
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/save/INestedSaveable.h"
#include "framework/save/ISaveCodec.h"
#include "framework/save/ISaveable.h"
#include "framework/save/SaveManager.h"

namespace zolt_test {

namespace fs = std::filesystem;
using namespace Korvi::Save;

// A fresh data folder per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running at once and the counter separates folders
    // within one, so process 50 uses zolt-fw-50-0, then zolt-fw-50-1.
    path_ = fs::temp_directory_path() /
            ("zolt-fw-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() {
    // The error_code overload reports a failed removal without throwing, since an exception
    // leaving a destructor would end the test run.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A saveable whose data the test sets and whose Load calls it records.
struct TestSaveable : ISaveable {
  explicit TestSaveable(std::string k, SaveDict d = {}) : key(std::move(k)), data(std::move(d)) {}
  std::string Key() const override { return key; }
  SaveDict GetSaveData() override { return data; }
  void Load(const SaveDict* saveData) override {
    // A null pointer is recorded as nullopt, which keeps a load without data distinct from a load
    // of an empty dict.
    loads.push_back(saveData ? std::optional<SaveDict>(*saveData) : std::nullopt);
    if (log) log->push_back(key);
  }
  std::string key;
  SaveDict data;
  std::vector<std::optional<SaveDict>> loads;
  // Not owned and may be null. Several saveables can point at one vector to record the order of
  // loads across them.
  std::vector<std::string>* log = nullptr;
};

struct TestNested : TestSaveable, INestedSaveable {
  using TestSaveable::TestSaveable;
  std::vector<ISaveable*> GetChildren() override { return children; }
  std::vector<ISaveable*> children;
};

// Holds every encode until released, so a test can act while a write is running.
class GateCodec : public ISaveCodec {
 public:
  Korvi::Save::Nrbf::Result<std::vector<std::uint8_t>> Encode(const SaveDict& root) const override {
    std::unique_lock lock(m_);
    ++entered_;
    cv_.notify_all();
    // Waiting releases the mutex, so WaitEntered and Open can take it meanwhile. The gate never
    // closes again, so encodes that start after Open pass straight through.
    cv_.wait(lock, [&] { return open_; });
    lock.unlock();
    return ISaveCodec::Default()->Encode(root);
  }
  Korvi::Save::Nrbf::Result<SaveValue> Decode(std::span<const std::uint8_t> bytes) const override {
    return ISaveCodec::Default()->Decode(bytes);
  }
  // Waits until n encodes have started.
  void WaitEntered(int n) const {
    std::unique_lock lock(m_);
    cv_.wait(lock, [&] { return entered_ >= n; });
  }
  void Open() const {
    std::lock_guard lock(m_);
    open_ = true;
    cv_.notify_all();
  }

 private:
  mutable std::mutex m_;
  mutable std::condition_variable cv_;
  mutable int entered_ = 0;
  mutable bool open_ = false;
};

// An engine on a fresh data folder with the store initialised on it.
class SaveFixture {
 public:
  explicit SaveFixture(const fs::path& dir) : backend_(engine::EngineConfig{dir.string(), 7}) {
    SaveManager::SetCodec(nullptr);
    SaveManager::Initialize();
  }
  ~SaveFixture() {
    // Writes must finish while the backend still exists, because members are destroyed after this
    // body.
    SaveManager::WaitForPendingWrites();
    SaveManager::SetCodec(nullptr);
  }
  engine::HeadlessBackend& backend() { return backend_; }

 private:
  engine::HeadlessBackend backend_;
};

inline std::vector<std::uint8_t> Encode(const SaveDict& d) { return ISaveCodec::Default()->Encode(d).value(); }

}  // namespace zolt_test

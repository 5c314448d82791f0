/*
 * Encodes settings snapshots as JSON and writes them to one file from a worker thread. Submit
 * places a snapshot in a single slot and wakes Run, which takes it out, writes it without holding
 * the lock and records the result for Wait and Failed. lock_ guards the slot and the flags.
 */
#include "engine/settings/SettingsWriter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/util/AtomicFile.h"

namespace engine {

std::string EncodeSettings(const SettingsSnapshot& values) {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values) {
    // An int 3 under key k becomes "k": {"t": "i", "v": 3}, the shape the store reads back.
    if (auto* i = std::get_if<int>(&v)) j[k] = {{"t", "i"}, {"v", *i}};
    else if (auto* f = std::get_if<float>(&v)) j[k] = {{"t", "f"}, {"v", *f}};
    else j[k] = {{"t", "s"}, {"v", std::get<std::string>(v)}};
  }
  return j.dump(1);
}

SettingsWriter::SettingsWriter(std::string path) : path_(std::move(path)) {}

SettingsWriter::~SettingsWriter() {
  {
    std::lock_guard guard(lock_);
    stop_ = true;
  }
  wake_.notify_all();
  // The worker drains the queue before it honours stop_.
  if (thread_.joinable()) thread_.join();
}

void SettingsWriter::Submit(SettingsSnapshot snapshot) {
  std::lock_guard guard(lock_);
  queued_ = std::move(snapshot);
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  wake_.notify_one();
}

bool SettingsWriter::Wait() {
  std::unique_lock guard(lock_);
  idle_.wait(guard, [this] { return !queued_ && !writing_; });
  return !lastFailed_;
}

bool SettingsWriter::Failed() {
  std::lock_guard guard(lock_);
  return lastFailed_ && !queued_ && !writing_;
}

void SettingsWriter::Run() {
  std::unique_lock guard(lock_);
  while (true) {
    wake_.wait(guard, [this] { return stop_ || queued_; });
    // The slot is empty here only when stop_ is set; a queued snapshot is written first.
    if (!queued_) return;
    SettingsSnapshot snapshot = std::move(*queued_);
    queued_.reset();
    writing_ = true;
    // Unlocked so that Submit does not block on the disk; writing_ tells Wait that work is still
    // under way.
    guard.unlock();
    std::string error;
    const bool ok = WriteFileAtomically(path_, EncodeSettings(snapshot), &error);
    if (!ok) Log::Post(LogLevel::Error, fmt::format("Settings not saved: {0}; tried again at the next save.", error));
    guard.lock();
    writing_ = false;
    lastFailed_ = !ok;
    if (!queued_) idle_.notify_all();
  }
}

}  // namespace engine

#include "framework/save/SaveFileIO.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <stdexcept>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/util/SetAside.h"
#include "engine/util/Sha256.h"
#include "framework/save/SaveExceptions.h"

namespace Korvi::Save {

namespace fs = std::filesystem;

namespace {

using DataPtr = std::shared_ptr<const CapturedSave>;

// A key's writes are valid while neither the key nor the whole folder has been
// deleted since they were queued.
struct Stamp {
  uint64_t generation = 0;
  uint64_t epoch = 0;
};

struct PendingWrite {
  DataPtr data;
  Stamp stamp;
  // The folder at save time; the worker names the file, sparing the main thread
  // the digest.
  std::string directory;
};

// A key is here while one of its writes runs; `queue` holds the later ones in
// call order and `latest` the newest data captured for it (null after a delete).
struct BusyKey {
  std::deque<PendingWrite> queue;
  DataPtr latest;
};

struct Job {
  std::string key;
  PendingWrite write;
};

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  const std::uint8_t* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

void SyncDirectory(const fs::path& dir) {
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

std::optional<std::string> DigestName(std::string_view plain) {
  engine::Sha256Digest digest;
  try {
    digest = engine::Sha256(plain);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  unsigned char text[4 * ((sizeof(digest) + 2) / 3) + 1];
  int n = EVP_EncodeBlock(text, digest.data(), static_cast<int>(digest.size()));
  if (n <= 0) return std::nullopt;
  std::string name;
  name.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    if (text[i] != '/') name.push_back(static_cast<char>(text[i]));
  return name;
}

std::string PathOf(const std::string& directory, const std::string& key) {
  return (fs::path(directory) / DigestName(key).value_or(std::string())).string();
}

class Writer {
 public:
  Writer() {
    // The log's state must outlive this object, whose worker may still log.
    engine::Log::DeliverPosted();
  }
  ~Writer() {
    WaitIdle();
    {
      std::lock_guard guard(lock_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  std::string directory;

  void SetCodec(std::shared_ptr<const ISaveCodec> codec) {
    std::lock_guard guard(lock_);
    codec_ = codec ? std::move(codec) : ISaveCodec::Default();
  }

  void Save(DataPtr data, const std::string& key) {
    std::lock_guard guard(lock_);
    // Every save is a chance for the writes that failed before (a full disk) to
    // land; a key's own new data supersedes its failed write.
    failed_.erase(key);
    std::unordered_map<std::string, PendingWrite> retries;
    retries.swap(failed_);
    for (auto& [retryKey, retry] : retries) {
      DataPtr retryData = retry.data;
      QueueLocked(retryKey, std::move(retryData), std::move(retry));
    }
    QueueLocked(key, data, PendingWrite{data, StampOf(key), directory});
  }

  // Under the lock.
  void QueueLocked(const std::string& key, DataPtr data, PendingWrite write) {
    auto it = busy_.find(key);
    if (it != busy_.end()) {
      it->second.latest = std::move(data);
      it->second.queue.push_back(std::move(write));
      return;
    }
    busy_.emplace(key, BusyKey{{}, std::move(data)});
    jobs_.push_back(Job{key, std::move(write)});
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
  }

  std::shared_ptr<const ISaveCodec> Codec() {
    std::lock_guard guard(lock_);
    return codec_;
  }

  // The newest data of the key not yet on disk: queued, being written, or failed
  // and waiting for the next save.
  DataPtr Pending(const std::string& key) {
    std::lock_guard guard(lock_);
    if (auto it = busy_.find(key); it != busy_.end()) return it->second.latest;
    if (auto it = failed_.find(key); it != failed_.end()) return it->second.data;
    return nullptr;
  }

  void ForgetKey(const std::string& key) {
    std::lock_guard guard(lock_);
    ++generations_[key];
    failed_.erase(key);
    if (auto it = busy_.find(key); it != busy_.end()) {
      it->second.queue.clear();
      it->second.latest.reset();
    }
  }

  void ForgetAll() {
    std::lock_guard guard(lock_);
    ++epoch_;
    failed_.clear();
    for (auto& [key, b] : busy_) {
      b.queue.clear();
      b.latest.reset();
    }
  }

  void DropFailed() {
    std::lock_guard guard(lock_);
    failed_.clear();
  }

  void WaitIdle() {
    std::unique_lock guard(lock_);
    idle_.wait(guard, [this] { return busy_.empty(); });
  }

 private:
  Stamp StampOf(const std::string& key) const {
    auto it = generations_.find(key);
    return Stamp{it == generations_.end() ? 0 : it->second, epoch_};
  }
  bool IsCurrent(const std::string& key, const Stamp& s) const {
    Stamp now = StampOf(key);
    return now.generation == s.generation && now.epoch == s.epoch;
  }

  void Run() {
    std::unique_lock guard(lock_);
    while (true) {
      wake_.wait(guard, [this] { return stop_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      auto codec = codec_;
      guard.unlock();
      bool failed = false;
      try {
        failed = !Write(job, *codec);
      } catch (const std::exception& e) {
        // Nobody awaits a write: report it the way unobserved task errors are.
        Report(engine::LogLevel::Error, fmt::format("Unobserved task exception: {0}", e.what()));
      } catch (...) {
        Report(engine::LogLevel::Error, "Unobserved task exception: unknown exception");
      }
      guard.lock();
      auto it = busy_.find(job.key);
      // Kept for the next save unless a newer write of the key is queued or the
      // key was deleted meanwhile.
      if (failed && it->second.queue.empty() && it->second.latest == job.write.data &&
          IsCurrent(job.key, job.write.stamp))
        failed_.insert_or_assign(job.key, std::move(job.write));
      if (!it->second.queue.empty()) {
        jobs_.push_back(Job{job.key, std::move(it->second.queue.front())});
        it->second.queue.pop_front();
      } else {
        busy_.erase(it);
        if (busy_.empty()) idle_.notify_all();
      }
    }
  }

  // The worker's lines go to the sinks on the main thread.
  static void Report(engine::LogLevel level, std::string text) { engine::Log::Post(level, std::move(text)); }

  static void ReportIOFailure(const std::string& key, const std::string& what, int error) {
    Report(engine::LogLevel::Error,
           fmt::format("Save file not saved because of IOException! {0}: {1} ({2}); tried again at the next save.", key,
                       what, std::strerror(error)));
  }

  // Runs on the worker, without the lock except around the final rename. False
  // when the disk refused the file (worth another try); an encoding failure is
  // reported and not retried, since the same data would fail again.
  bool Write(const Job& job, const ISaveCodec& codec) {
    const SaveDict* data = job.write.data->Plain();
    SaveDict built;
    if (!data) {
      built = job.write.data->Build();
      data = &built;
    }
    auto bytes = codec.Encode(*data);
    if (!bytes) {
      Report(engine::LogLevel::Error, fmt::format("Unobserved task exception: {0}", bytes.error().message));
      return true;
    }
    const std::string path = PathOf(job.write.directory, job.key);
    const fs::path target(path);
    const std::string tmp = path + ".tmp";
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && WriteAll(fd, *bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (fd >= 0 && ::close(fd) != 0 && ok) {
      ok = false;
      error = errno;
    }
    if (!ok) {
      ::unlink(tmp.c_str());
      ReportIOFailure(job.key, "writing " + tmp, error);
      return false;
    }
    bool renamed = false, current = false;
    {
      // A delete of the key bumps its generation under this lock, so a write that
      // was overtaken by a delete can never bring the file back.
      std::lock_guard guard(lock_);
      current = IsCurrent(job.key, job.write.stamp);
      if (current) renamed = ::rename(tmp.c_str(), path.c_str()) == 0;
      if (current && !renamed) error = errno;
    }
    if (!renamed) ::unlink(tmp.c_str());
    if (current && !renamed) {
      ReportIOFailure(job.key, "renaming " + tmp, error);
      return false;
    }
    if (renamed) SyncDirectory(target.parent_path());
    return true;
  }

  std::mutex lock_;
  std::condition_variable wake_, idle_;
  std::unordered_map<std::string, BusyKey> busy_;
  // The newest write of each key the disk refused, tried again at the next save.
  std::unordered_map<std::string, PendingWrite> failed_;
  std::unordered_map<std::string, uint64_t> generations_;
  uint64_t epoch_ = 0;
  std::deque<Job> jobs_;
  std::shared_ptr<const ISaveCodec> codec_ = ISaveCodec::Default();
  bool stop_ = false;
  std::thread thread_;
};

Writer& TheWriter() {
  static Writer writer;
  return writer;
}

}  // namespace

void SaveFileIO::Initialize(std::string directoryPath) {
  TheWriter().directory = std::move(directoryPath);
  // A new run: the failed writes of an earlier one (in tests, the same process)
  // must not land over what that run left.
  TheWriter().DropFailed();
  RemoveStaleTemporaries();
}

void SaveFileIO::RemoveStaleTemporaries() {
  // Only a write killed before its rename leaves one; no write runs at this point.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(DirectoryPath(), ec)) {
    std::error_code fileEc;
    if (entry.path().extension() == ".tmp" && entry.is_regular_file(fileEc)) fs::remove(entry.path(), fileEc);
  }
}

const std::string& SaveFileIO::DirectoryPath() { return TheWriter().directory; }

void SaveFileIO::Save(CapturedSave data, const std::string& key) {
  TheWriter().Save(std::make_shared<const CapturedSave>(std::move(data)), key);
}

SaveFileIO::Loaded SaveFileIO::Load(const std::string& key) {
  Loaded result;
  if (DataPtr pending = TheWriter().Pending(key)) {
    result.data = pending->Build();
    return result;
  }
  CreateDirectory();
  const std::string path = GetFilePath(key);
  std::error_code ec;
  if (!fs::exists(path, ec)) return result;
  result.fromDisk = true;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.damage = "it cannot be opened";
    return result;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    result.damage = "it cannot be read";
    return result;
  }
  if (bytes.empty()) {
    result.damage = "it is empty";
    return result;
  }
  auto decoded = TheWriter().Codec()->Decode(bytes);
  if (!decoded) {
    result.damage = "its stream is damaged: " + decoded.error().message;
    return result;
  }
  SaveDict* root = decoded->As<SaveDict>();
  if (!root) {
    result.damage = "its root is not a Dictionary<string, object>";
    return result;
  }
  result.data = std::move(*root);
  return result;
}

std::optional<std::string> SaveFileIO::MoveAside(const std::string& key) {
  return engine::MoveAsideStamped(GetFilePath(key), (fs::path(DirectoryPath()) / kDamagedFolder).string());
}

void SaveFileIO::DeleteFile(const std::string& key) {
  TheWriter().ForgetKey(key);
  std::error_code ec;
  fs::remove(GetFilePath(key), ec);
}

void SaveFileIO::DeleteAllSaveFiles() {
  TheWriter().ForgetAll();
  std::error_code ec;
  if (!fs::exists(DirectoryPath(), ec)) return;
  // The damaged files set aside are the player's data too: they stay.
  bool keptDamaged = false;
  for (const auto& entry : fs::directory_iterator(DirectoryPath(), ec)) {
    std::error_code fileEc;
    if (entry.path().filename() == kDamagedFolder) {
      keptDamaged = true;
      continue;
    }
    fs::remove_all(entry.path(), fileEc);
  }
  if (!keptDamaged) fs::remove(DirectoryPath(), ec);
}

void SaveFileIO::CreateDirectory() {
  std::error_code ec;
  fs::create_directories(DirectoryPath(), ec);
}

std::string SaveFileIO::GetFilePath(const std::string& key) { return PathOf(DirectoryPath(), key); }

std::optional<std::string> SaveFileIO::SHA256(std::string_view plain) { return DigestName(plain); }

bool SaveFileIO::HaveSaveFile(const std::string& key) {
  std::error_code ec;
  return fs::exists(GetFilePath(key), ec);
}

void SaveFileIO::WaitForPendingWrites() {
  TheWriter().WaitIdle();
  engine::Log::DeliverPosted();
}

void SaveFileIO::SetCodec(std::shared_ptr<const ISaveCodec> codec) { TheWriter().SetCodec(std::move(codec)); }

}  // namespace Korvi::Save

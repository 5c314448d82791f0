/*
 * Renames a file into another folder under a time-stamped name, then asks for the directories to
 * be synced.
 */
#include "engine/util/SetAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {
void SyncDirectory(const fs::path& dir) {
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}
}  // namespace

std::string UtcFileStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::optional<std::string> MoveAsideStamped(const std::string& file, const std::string& folder) {
  const fs::path source(file);
  const fs::path into(folder);
  std::error_code ec;
  fs::create_directories(into, ec);
  const std::string base = source.filename().string() + "." + UtcFileStamp();
  fs::path target = into / base;
  // The stamp counts whole seconds, so files of one name moved within the same second collide: the
  // second gets ".1", the third ".2". is_symlink catches a dangling link, which exists reports as
  // absent.
  for (int n = 1; fs::exists(target, ec) || fs::is_symlink(target, ec); ++n) target = into / (base + "." + std::to_string(n));
  if (std::rename(source.c_str(), target.c_str()) != 0) return std::nullopt;
  SyncDirectory(into);
  // The rename also removed an entry from the source's directory, so that one is synced too when
  // it differs.
  if (source.has_parent_path() && source.parent_path() != into) SyncDirectory(source.parent_path());
  return target.string();
}

}  // namespace engine

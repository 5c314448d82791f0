/*
 * Finds the content folder and reads files from it as bytes, text or JSON. LoadJson goes through
 * ReadText and ReadBytes to ParseJson, and failures to read or parse are thrown as ContentError
 * under the display name, not the full path. The folder is worked out again on each call unless
 * SetRoot has given one; the mutex guards that override.
 */
#include "engine/assets/ContentLoader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::mutex g_mutex;
std::string g_override;

std::string Resolve() {
  // An empty variable counts as unset.
  if (const char* env = std::getenv("ZOLT_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  // This link exists on Linux; where it cannot be read, the error code sends the search on to the
  // fallback below.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path candidate = exe.parent_path() / ".." / "content";
    // An executable at /opt/game/bin/app gives /opt/game/content, with the ".." resolved.
    if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
  }
#ifdef ZOLT_SOURCE_DIR
  return std::string(ZOLT_SOURCE_DIR) + "/content";
#else
  return "content";
#endif
}

}  // namespace

std::string ContentLoader::Root() {
  std::lock_guard lock(g_mutex);
  return g_override.empty() ? Resolve() : g_override;
}

void ContentLoader::SetRoot(const std::string& dir) {
  std::lock_guard lock(g_mutex);
  g_override = dir;
}

std::string ContentLoader::FullPath(const std::string& relative) { return (fs::path(Root()) / relative).string(); }

bool ContentLoader::Exists(const std::string& relative) {
  std::error_code ec;
  return fs::is_regular_file(FullPath(relative), ec);
}

std::vector<uint8_t> ContentLoader::ReadBytes(const std::string& relative) {
  std::string full = FullPath(relative);
  std::error_code ec;
  // Checked before opening, so a directory is reported as not found instead of being opened as a
  // stream.
  if (!fs::is_regular_file(full, ec)) throw ContentError(DisplayName(relative), "", "file not found");
  std::ifstream in(full, std::ios::binary);
  if (!in) throw ContentError(DisplayName(relative), "", "cannot open the file");
  std::vector<uint8_t> out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw ContentError(DisplayName(relative), "", "cannot read the file");
  return out;
}

std::string ContentLoader::ReadText(const std::string& relative) {
  auto bytes = ReadBytes(relative);
  return std::string(bytes.begin(), bytes.end());
}

ContentNode ContentLoader::ParseJson(const std::string& text, const std::string& displayName) {
  auto doc = std::make_shared<nlohmann::json>();
  try {
    *doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // Report where: line and column of the byte the parser stopped at.
    size_t byte = e.byte > 0 ? e.byte - 1 : 0;
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        col = 1;
      } else {
        ++col;
      }
    }
    std::ostringstream m;
    m << "invalid JSON at line " << line << ", column " << col;
    throw ContentError(displayName, "", m.str());
  }
  // Taken before the move below, which may empty doc before the other arguments are read.
  const nlohmann::json* root = doc.get();
  return ContentNode(std::move(doc), root, displayName, "");
}

ContentNode ContentLoader::LoadJson(const std::string& relative) {
  return ParseJson(ReadText(relative), DisplayName(relative));
}

}  // namespace engine

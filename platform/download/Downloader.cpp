/*
 * Fetches short texts and hash-named bundles from the web or from local files. A request first
 * passes the address check; then a closure runs on the engine's network worker, which keeps
 * blocking I/O off the main thread, and the coroutine resumes with the bytes. Bundles go through a
 * disk cache, and bytes from either source count only once their hash matches. Failures of
 * transport, status, hash or parsing all surface as DownloadError.
 */
#include "platform/download/Downloader.h"

#include <fmt/format.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/assets/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/util/AtomicFile.h"
#include "platform/async/NetworkWorker.h"
#include "platform/download/DownloadError.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpError.h"

namespace platform {

namespace {

constexpr size_t kMaxTextBytes = 4096;

bool IsFileUrl(const std::string& url) { return url.rfind("file:", 0) == 0; }

// Worker side: the body of a successful answer, or DownloadError.
std::string Fetch(const std::string& url, long timeoutMs, bool allowFile, size_t maxBytes) {
  HttpRequest request;
  request.url = url;
  request.timeoutMs = timeoutMs;
  request.maxBodyBytes = maxBytes;
  request.allowFile = allowFile;
  HttpResponse response;
  try {
    response = HttpClient::Send(request);
  } catch (const HttpError& e) {
    // Keeps the time-out flag across the change of type, so callers can still tell a time-out from
    // other failures.
    throw DownloadError(e.what(), e.TimedOut());
  }
  // A file: read has no HTTP status and reports 0. A web answer must be exactly 200: redirects are
  // not followed, so a 302 ends here as an error.
  const bool ok = IsFileUrl(url) ? response.status == 0 : response.status == 200;
  if (!ok) throw DownloadError(fmt::format("download answered HTTP status {0}", response.status));
  return std::move(response.body);
}

std::optional<std::string> ReadCached(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

NetworkWorker& Worker() {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) throw DownloadError("No engine to run the download");
  return engine->Extension<NetworkWorker>();
}

}  // namespace

bool Downloader::MayFetch(const std::string& url) const {
  if (IsFileUrl(url)) return config_.allowFile;
  return HttpClient::IsSafeEndpoint(url);
}

std::string Downloader::CachePathOf(const BundleHash& hash) const {
  return (std::filesystem::path(config_.cacheDir) / (hash.ToString() + ".bundle")).string();
}

engine::Task<std::string> Downloader::GetText(std::string url) const {
  if (!MayFetch(url)) throw DownloadError("download address refused (https, this machine or local files only)");
  // Captures copies of the settings and not this, so the work on the other thread does not depend
  // on the Downloader's lifetime.
  std::function<std::string()> work = [url, timeout = config_.timeoutMs, allowFile = config_.allowFile] {
    return Fetch(url, timeout, allowFile, kMaxTextBytes);
  };
  co_return co_await Worker().Run(std::move(work));
}

engine::Task<std::shared_ptr<AssetBundle>> Downloader::GetBundle(std::string url, BundleHash hash) const {
  if (!MayFetch(url)) throw DownloadError("download address refused (https, this machine or local files only)");
  const std::string cachePath = CachePathOf(hash);
  std::function<std::string()> work = [url, hash, cachePath, cacheDir = config_.cacheDir,
                                       timeout = config_.timeoutMs, allowFile = config_.allowFile,
                                       maxBytes = config_.maxBundleBytes] {
    // A truncated or altered cache file fails the hash test and falls through to a download, whose
    // bytes then replace it.
    if (auto cached = ReadCached(cachePath); cached && BundleHash::Of(*cached) == hash) return std::move(*cached);
    std::string bytes = Fetch(url, timeout, allowFile, maxBytes);
    if (!(BundleHash::Of(bytes) == hash))
      throw DownloadError("downloaded bundle does not match its hash " + hash.ToString());
    std::error_code ec;
    // The error_code form keeps a folder that cannot be made from throwing and losing bytes that
    // are already verified.
    std::filesystem::create_directories(cacheDir, ec);
    // A cache that cannot be written only costs a download next time.
    engine::WriteFileAtomically(cachePath, bytes);
    return bytes;
  };
  const std::string bytes = co_await Worker().Run(std::move(work));
  try {
    co_return AssetBundle::Parse(bytes, "bundle " + hash.ToString());
  } catch (const engine::ContentError& e) {
    throw DownloadError(e.what());
  }
}

std::string FileUrl(const std::filesystem::path& folder) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // Reading each byte as unsigned keeps the table indexes in range: 0xC3 gives 12 and 3, so "%C3",
  // and a space gives "%20". Slashes stay as they are, since they separate the folders.
  for (unsigned char c : std::filesystem::absolute(folder).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url.push_back(static_cast<char>(c));
    } else {
      url.push_back('%');
      url.push_back(kHex[c >> 4]);
      url.push_back(kHex[c & 0xF]);
    }
  }
  return url;
}

}  // namespace platform

#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "platform/download/AssetBundle.h"
#include "platform/download/BundleHash.h"

namespace platform {

// HTTP GET of small texts and downloads of bundles named by their hash, on the
// engine's NetworkWorker; the tasks complete on the main thread and fail with
// DownloadError. Bundles are kept in cacheDir as <hash>.bundle: a cached file that
// still matches its hash is used without a download, anything else is fetched
// again, checked against the hash and only then cached and used.
// Addresses are https, plain http to this machine, or file: when allowFile is set
// (the app's own content folder).
class Downloader {
 public:
  struct Config {
    std::string cacheDir;
    long timeoutMs = 15000;  // bounds every request, a stalled one included
    bool allowFile = false;
    size_t maxBundleBytes = 16u << 20;
  };
  explicit Downloader(Config config) : config_(std::move(config)) {}

  engine::Task<std::string> GetText(std::string url) const;
  engine::Task<std::shared_ptr<AssetBundle>> GetBundle(std::string url, BundleHash hash) const;

  std::string CachePathOf(const BundleHash& hash) const;
  // Whether the address may be fetched under this configuration.
  bool MayFetch(const std::string& url) const;

 private:
  Config config_;
};

// A local folder as a file: address; bytes outside the plain set are percent-encoded.
std::string FileUrl(const std::filesystem::path& folder);

}  // namespace platform

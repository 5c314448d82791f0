#pragma once
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "platform/device/DeviceInfo.h"
#include "platform/download/Downloader.h"

namespace zolt {

class DailyChallengeData;
class DealingLibrary;

// Fetches the run's daily challenge data: the hash text under base, then the
// bundle that hash names (from the cache while the hash is unchanged), then the
// data asset in it. base = the download address + "v1/" + the platform folder +
// "/daily-challenge".
// A download that fails or stalls (each request is bounded by its time-out) ends
// the current DownloadTask with the error, and StartDownloadData may be called
// again to retry; once the data arrived it is kept for the run.
class DailyChallengeDataDownloader {
 public:
  struct Config {
    // Ends with '/'; https, plain http to this machine, or file: for the
    // content folder's own copy.
    std::string address;
    std::string platformFolder;  // empty: the device's, see PlatformFolder
    platform::Downloader::Config download;
    const DealingLibrary* dealing = nullptr;
  };
  static constexpr const char* kHashFile = "dailychallenge.hash";
  static constexpr const char* kBundleFile = "dailychallenge.bundle";

  // "Android" on Android, "iOS" on every other platform.
  static const char* PlatformFolder(platform::RuntimePlatform platform);

  static void Configure(Config config);
  static std::string BaseAddress();

  // Starts a download unless one runs or the data is here; returns at once.
  static void StartDownloadData();
  // The data of the current download: completes with it, or fails with the
  // download's error. Awaiting a finished download answers at once.
  static engine::Task<std::shared_ptr<const DailyChallengeData>> DownloadTask();
  static bool IsDownloading();
  // The data once it arrived, else null.
  static std::shared_ptr<const DailyChallengeData> Data();

  // Forgets the configuration, the data and any download (tests, shutdown).
  static void Reset();
};

}  // namespace zolt

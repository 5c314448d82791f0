/*
 * Downloads the daily level data and keeps one copy for the run. All static methods share one
 * State: StartDownloadData launches the Download coroutine, which reads the hash, fetches the
 * bundle, parses the asset and then completes the source that DownloadTask waiters hold. The
 * configuration is copied when a download starts, so Configure has to come first. Reset moves to a
 * new generation, which cuts a running download off from the state.
 */
#include "home/dailychallenge/DailyChallengeDataDownloader.h"

#include <exception>

#include "engine/async/CompletionSource.h"
#include "engine/core/Log.h"
#include "home/dailychallenge/DailyChallengeData.h"
#include "platform/download/DownloadError.h"

namespace zolt {

namespace {

using DataPtr = std::shared_ptr<const DailyChallengeData>;

struct State {
  DailyChallengeDataDownloader::Config config;
  engine::CompletionSource<DataPtr> source;
  bool running = false;
  DataPtr data;
  int generation = 0;  // a download started before a Reset must not touch the new state
};

std::string BaseOf(const DailyChallengeDataDownloader::Config& c) {
  const std::string folder = c.platformFolder.empty()
                                 ? DailyChallengeDataDownloader::PlatformFolder(platform::DeviceInfo::Platform())
                                 : c.platformFolder;
  // Nothing adds a slash after the address, so it must bring its own. With the folder "iOS" the
  // result is the address followed by "v1/iOS/daily-challenge".
  return c.address + "v1/" + folder + "/daily-challenge";
}

}  // namespace

const char* DailyChallengeDataDownloader::PlatformFolder(platform::RuntimePlatform platform) {
  return platform == platform::RuntimePlatform::Android ? "Android" : "iOS";
}

namespace {

State& Get() {
  static State state;
  return state;
}

engine::Task<> Download(DailyChallengeDataDownloader::Config config, engine::CompletionSource<DataPtr> source,
                        int generation) {
  State& s = Get();
  auto mine = [&s, generation] { return s.generation == generation; };
  const std::string base = BaseOf(config);
  std::exception_ptr error;
  try {
    if (!config.dealing) throw platform::DownloadError("the daily challenge download is not configured");
    platform::Downloader downloader(config.download);
    const std::string text = co_await downloader.GetText(base + "/" + DailyChallengeDataDownloader::kHashFile);
    const auto hash = platform::BundleHash::Parse(text);
    if (!hash) throw platform::DownloadError("the daily challenge hash is not 32 hex digits");
    auto bundle = co_await downloader.GetBundle(base + "/" + DailyChallengeDataDownloader::kBundleFile, *hash);
    DataPtr data = DailyChallengeData::Load(bundle->LoadAsset(DailyChallengeData::kAssetPath), *config.dealing);
    bundle->Unload();
    // The state is updated before the source completes, so a waiter that resumes already finds
    // Data() set and IsDownloading() false.
    if (mine()) {
      s.data = data;
      s.running = false;
    }
    source.TrySetResult(std::move(data));
    co_return;
  } catch (const engine::TaskCanceled&) {
    if (mine()) s.running = false;
    source.TrySetCanceled();
    co_return;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Daily challenge data could not be downloaded: ") + e.what());
    error = std::current_exception();
  }
  if (mine()) s.running = false;
  source.TrySetException(error);
}

}  // namespace

void DailyChallengeDataDownloader::Configure(Config config) { Get().config = std::move(config); }

std::string DailyChallengeDataDownloader::BaseAddress() {
  return BaseOf(Get().config);
}

void DailyChallengeDataDownloader::StartDownloadData() {
  State& s = Get();
  if (s.running || s.data) return;
  // A finished (failed) download leaves its source done: a retry gets a new one.
  if (s.source.IsCompleted()) s.source = engine::CompletionSource<DataPtr>();
  s.running = true;
  Download(s.config, s.source, s.generation).Forget();
}

engine::Task<DataPtr> DailyChallengeDataDownloader::DownloadTask() {
  State& s = Get();
  // Before any start this falls through to the pending source, which the next start uses as it is,
  // so a caller may wait first and start later.
  if (s.data) return engine::FromResult(s.data);
  return s.source.AsTask();
}

bool DailyChallengeDataDownloader::IsDownloading() { return Get().running; }

DataPtr DailyChallengeDataDownloader::Data() { return Get().data; }

void DailyChallengeDataDownloader::Reset() {
  State& s = Get();
  s.source.TrySetCanceled();
  // The count is carried over the fresh State, whose own generation is 0. A download begun in
  // generation 3 then meets 4 and leaves the state alone.
  const int next = s.generation + 1;
  s = State();
  s.generation = next;
}

}  // namespace zolt

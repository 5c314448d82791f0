/*
 * Runs the app's start as one chain of coroutines. Awake makes the process-wide settings, Start
 * launches Boot once, and Boot wraps Run so that a std::exception from a step is logged and shown
 * to the player. Run takes its steps strictly in order, each awaited before the next: cloud
 * start-up, network, version and update check, remote settings, the system loader, then the
 * hand-over to the home. _bootingDone turns true only once Run is past the loader, so after a
 * failed boot Finished is true while BootingDone stays false.
 */
#include "shell/boot/BootLoader.h"

#include <exception>
#include <utility>

#include "core/environment/GamePlacementStack.h"
#include "core/environment/LoadingSystem.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/PlayCounter.h"
#include "core/records/PlayerInfo.h"
#include "core/records/RemoteConfigFetcher.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/save/SaveManager.h"
#include "framework/time/VersionManager.h"
#include "platform/analytics/AdvertisingId.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Reachability.h"
#include "platform/remoteconfig/InstallMode.h"
#include "shell/boot/BootServices.h"
#include "shell/boot/GameController.h"
#include "shell/boot/SystemLoader.h"

namespace zolt {

namespace {

const char* InstallModeName(platform::InstallMode mode) {
  switch (mode) {
    case platform::InstallMode::Store: return "Store";
    case platform::InstallMode::DeveloperBuild: return "DeveloperBuild";
    case platform::InstallMode::Adhoc: return "Adhoc";
    case platform::InstallMode::Enterprise: return "Enterprise";
    case platform::InstallMode::Editor: return "Editor";
    // Leaves the switch for the shared return below, which also covers a value outside the
    // enumerators.
    case platform::InstallMode::Unknown: break;
  }
  return "Unknown";
}

engine::Task<> Wait(int ms) { co_await engine::Delay(ms, engine::DelayType::Unscaled); }

// Stands in when the config has no cloud side: the base class's steps complete at once, so Run
// needs no null checks. It is static because Run keeps a reference to it across its awaits.
BootServices& NoCloudServices() {
  static BootServices none;
  return none;
}

}  // namespace

BootLoader::BootLoader(Config config) : _config(std::move(config)) {}

BootLoader::~BootLoader() = default;

void BootLoader::Awake() {
  engine::Application::SetTargetFrameRate(60);
  Korvi::Save::SaveManager::Initialize();
  engine::Log::Info("Application install mode :: {0}", InstallModeName(platform::AppInstall::Mode()));
  engine::Log::Info("Application installer name :: " + platform::DeviceInfo::InstallerName());
  DebugModeSettings::Bind(_config.buildDebugSwitch);
  engine::Tween::SetCapacity(500, 150);
}

void BootLoader::Start() {
  // The held task makes a repeated Start harmless and is what Finished reads.
  if (!_boot) _boot.emplace(Boot());
}

bool BootLoader::Finished() const { return _boot && _boot->IsDone(); }

engine::Subscription BootLoader::AddBootingDone(std::function<void()> handler) {
  // A late handler runs inside this call and gets an empty subscription, since there is nothing
  // left to cancel.
  if (_bootingDone) {
    if (handler) handler();
    return {};
  }
  return _onBootingDone.Subscribe(std::move(handler));
}

engine::Task<> BootLoader::Boot() {
  // The boot ends with its object (the app shutting down, even while offline).
  co_await engine::BindTo(LifetimeToken());
  try {
    co_await Run();
  } catch (const engine::TaskCanceled&) {
    // The boot object went away with its scene (the app is shutting down).
  } catch (const std::exception& e) {
    // The overlay stays up and the home side is not opened: the steps already run
    // cannot be undone, so the player is told to start again instead of waiting.
    engine::Log::Error("BootLoader :: the boot stopped: {0}", e.what());
    if (_config.loadingSystem) _config.loadingSystem->SetLoadingMessage(_config.localizedBootFailed);
  }
}

engine::Task<> BootLoader::Run() {
  co_await engine::BindTo(LifetimeToken());
  LoadingSystem& loading = *_config.loadingSystem;
  BootServices& cloud = _config.cloudServices ? *_config.cloudServices : NoCloudServices();
  const double startTime = engine::Time::realtimeSinceStartup();

  GamePlacementStack::Push(GamePlacementStack::Placement::LOADING);
  // Pairs with the Release after the system loader. An exception in between skips that Release,
  // which is what keeps the overlay up on a failed boot.
  loading.Lock();
  if (!PlayerInfo::Instance().Initialized()) PlayerInfo::Instance().Initialize();

  co_await cloud.StartCloudServices();

  // There is no retry limit: offline, the boot stays here and looks again every
  // kReachabilityRetryMs.
  while (!platform::Reachability::IsOnline()) {
    loading.SetLoadingMessage(_config.localizedConnectToTheInternet);
    co_await engine::Delay(kReachabilityRetryMs, engine::DelayType::Unscaled);
  }

  // Has to come before MigrateVersion, which compares the last and current versions held by the
  // same manager.
  if (_config.appVersion.empty())
    Korvi::VersionManager::CheckVersion();
  else
    Korvi::VersionManager::CheckVersion(_config.appVersion);
  cloud.InitializeIdentity();
  loading.SetLoadingMessage(_config.localizedCheckingVersion);
  co_await cloud.CheckForceUpdate();

  loading.SetLoadingMessage(_config.localizedLoadingData);
  co_await FetchRemoteConfigBounded();

  RequestAdId();

  loading.SetLoadingMessage(_config.localizedReadyToGame);
  if (_config.systemLoader) co_await _config.systemLoader->Load();

  loading.Release();
  // Done before the event and the home's opening, so that whatever they start finds the play count
  // already migrated.
  MigrateVersion();
  engine::Log::Info("Booting process took {0} seconds.",
                    static_cast<float>(engine::Time::realtimeSinceStartup() - startTime));
  EventBroadcaster::Broadcast(LoadingDoneEvent{});

  // Set before Invoke: a handler that itself calls AddBootingDone then has its new handler run at
  // once instead of stored for an event that is not raised again.
  _bootingDone = true;
  _onBootingDone.Invoke();

  // openGame wins over the controller when both are set. OpenGame is not awaited, so the boot can
  // finish while the home is still loading.
  if (_config.openGame)
    _config.openGame();
  else if (_config.gameController)
    _config.gameController->OpenGame().Forget();
  if (_config.loadAdsScene) _config.loadAdsScene();
}

engine::Task<> BootLoader::FetchRemoteConfigBounded() {
  co_await engine::BindTo(LifetimeToken());
  engine::Task<> fetch = _config.fetchRemoteConfig ? _config.fetchRemoteConfig()
                         : _config.remoteConfigFetcher ? _config.remoteConfigFetcher->Fetch()
                                                       : engine::CompletedTask();
  // A task that is already done, such as the CompletedTask used when there is no fetcher, needs no
  // race and no timer.
  if (fetch.IsDone()) {
    fetch.Result();
    co_return;
  }
  // A fetch that hangs must not hold the start: after the bound the boot goes on with
  // the values in force (the defaults on a first run); the fetch finishes on its own.
  const int first = co_await engine::WhenAny(std::move(fetch), Wait(_config.remoteConfigTimeoutMs));
  // WhenAny answers with the position of the winner: 0 is the fetch, 1 the wait.
  if (first != 0)
    engine::Log::Warning("Remote config fetch took longer than {0} ms; the boot goes on with the values in force.",
                         _config.remoteConfigTimeoutMs);
}

void BootLoader::RequestAdId() {
  // The callback captures nothing, so it does not depend on a BootLoader still being there when
  // the answer comes.
  platform::AdvertisingId::RequestAdvertisingIdentifierAsync(
      [](const std::string& advertisingId, bool trackingEnabled, const std::string& error) {
        engine::Log::Info("advertisingId " + advertisingId + " " + (trackingEnabled ? "True" : "False") + " " + error);
        if (!trackingEnabled) return;
        platform::Analytics::SetUserProperty("ad_id", advertisingId);
        DebugModeSettings::AdId().SetValue(advertisingId);
      });
}

void BootLoader::MigrateVersion() {
  const auto& last = Korvi::VersionManager::LastVersion();
  const auto& current = Korvi::VersionManager::CurrentVersion();
  // With no last version there is no update to judge, so nothing is migrated.
  if (!last || !current) return;
  // Both sides are needed to catch the crossing alone: 1.7.0 to 1.9.0 migrates, while 1.8.0 to
  // 1.9.0 and 1.6.0 to 1.7.0 do not.
  if (Korvi::VersionManager::CompareVersion(*last, kPlayCountMigrationVersion) < 0 &&
      Korvi::VersionManager::CompareVersion(*current, kPlayCountMigrationVersion) >= 0)
    PlayCounter::MigratePlayCount();
}

}  // namespace zolt

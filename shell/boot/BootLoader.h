#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace zolt {

class BootServices;
class GameController;
class LoadingSystem;
class RemoteConfigFetcher;
class SystemLoader;

// The component of the boot: process-wide set-up when it is created, then, when it
// starts, the one road from app start to the home: loading state, cloud start-up,
// the wait for a network, version, identity and update check, remote settings, the
// boot steps, the migration, and the hand-over to the home side.
class BootLoader : public engine::Component {
 public:
  // The version whose first boot copies the play count into the game-over count.
  static constexpr const char* kPlayCountMigrationVersion = "1.8.0";
  static constexpr int kReachabilityRetryMs = 1000;
  // A slower remote-settings fetch is left behind and the defaults stay.
  static constexpr int kDefaultRemoteConfigTimeoutMs = 5000;

  struct Config {
    LoadingSystem* loadingSystem = nullptr;
    RemoteConfigFetcher* remoteConfigFetcher = nullptr;
    SystemLoader* systemLoader = nullptr;  // null: no boot steps
    BootServices* cloudServices = nullptr;  // null: none (nothing to start or check)
    GameController* gameController = nullptr;
    // Replaces GameController::OpenGame when set (the app opens a chosen game).
    std::function<void()> openGame;
    // Stands for the additive load of the ads scene: started last, not awaited.
    std::function<void()> loadAdsScene;
    // Replaces the fetcher's Fetch when set (tests script slow or failing fetches).
    std::function<engine::Task<>()> fetchRemoteConfig;
    int remoteConfigTimeoutMs = kDefaultRemoteConfigTimeoutMs;
    // The running version as CheckVersion stores it; empty: the build's.
    std::string appVersion;
    // The build's debug switch: turns debug mode on (and stores it) when set.
    bool buildDebugSwitch = false;
    // Locale keys of the loading messages.
    std::string localizedConnectToTheInternet = "boot_connect_to_the_internet";
    std::string localizedCheckingVersion = "boot_checking_version";
    std::string localizedLoadingData = "boot_loading_data";
    std::string localizedReadyToGame = "boot_ready_to_game";
    std::string localizedBootFailed = "boot_failed";
  };

  explicit BootLoader(Config config);
  ~BootLoader() override;

  // Added after the boot finished: called at once instead of stored.
  engine::Subscription AddBootingDone(std::function<void()> handler);
  bool BootingDone() const { return _bootingDone; }

  // Asks for the advertising id; the answer comes by callback, also after the boot.
  static void RequestAdId();
  // Copies the play count into the game-over count on the first boot after an
  // update that passed 1.8.0.
  static void MigrateVersion();

  // The boot sequence itself (started by Start); a failing step ends it with the
  // error logged, the loading overlay up and the home side not opened.
  engine::Task<> Boot();
  // Finished (done or failed).
  bool Finished() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Task<> FetchRemoteConfigBounded();
  engine::Task<> Run();

  Config _config;
  bool _bootingDone = false;
  engine::Event<> _onBootingDone;
  std::optional<engine::Task<>> _boot;
};

}  // namespace zolt

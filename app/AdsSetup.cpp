#include "app/AdsSetup.h"

#include <exception>
#include <memory>

#include "core/gameflow/GameStartInterrupter.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/InGameConfigImpl.h"
#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedAdOverlay.h"
#include "shell_base/ads/AdsManager.h"
#include "shell/ads/game/AdsTrigger.h"
#include "shell/ads/game/GameConfigBasedNoAdsController.h"
#include "shell/ads/game/MediationAdsSystem.h"
#include "shell/widgets/BackButton.h"

namespace app {

namespace {

constexpr const char* kNoAdsItem = "noads";

// The ad account's units: the store's and the ones for tests and developer builds.
zolt::MediationAdsSystem::Config AdAccount() {
  zolt::MediationAdsSystem::Config c;
  c.store = {"zolt-banner", "zolt-interstitial", "zolt-rewarded"};
  c.test = {"zolt-test-banner", "zolt-test-interstitial", "zolt-test-rewarded"};
  c.appStoreId = "zolt";
  c.locationAware = false;
  c.sdkConfiguration = "zolt-desktop";
  c.secondSdkKey = "zolt-desktop-sdk-key-00000000000000000000000000000000000000000000000000000000000000000";
  c.testDeviceAdvertisingId = "00000000-0000-0000-0000-000000000000";
  return c;
}

// Owns the run's ads facade and what the no-ads state is read from, and shows
// an ad on a debug key while debug mode is on.
class AdsApp : public engine::Component {
 public:
  zolt::AdsManager manager;
  std::unique_ptr<zolt::InGameConfigImpl> config;

  // The game config the no-ads state follows, or null when it cannot be built.
  zolt::InGameConfig* BootConfig() {
    try {
      zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
      const Korvi::ItemSystem::SimpleItem* noads = services.items->Find(kNoAdsItem);
      if (!noads) {
        engine::Log::Warning("Ads :: the item catalogue has no \"{0}\" item; ads are never removed", kNoAdsItem);
        return nullptr;
      }
      // Loaded by the boot.
      config = std::make_unique<zolt::InGameConfigImpl>(*services.inventory, *noads);
      services.config = config.get();
      return config.get();
    } catch (const std::exception& e) {
      engine::Log::Error("Ads :: the no-ads state cannot be read: {0}", e.what());
      return nullptr;
    }
  }

 protected:
  void Update() override {
    engine::Engine* e = engine::Engine::Current();
    // A player's keys would add ad views and reach the attribution thresholds.
    if (!e || !zolt::DebugModeSettings::IsDebugMode()) return;
    const engine::Input& input = e->input();
    if (input.GetKeyDown(engine::Key::F5)) Report("interstitial", manager.ShowInterstitial(&interstitial_)).Forget();
    if (input.GetKeyDown(engine::Key::F6)) Report("rewarded", manager.ShowRewarded(&rewarded_)).Forget();
  }

 private:
  static engine::Task<> Report(const char* kind, engine::Task<zolt::AdsResult> show) {
    const zolt::AdsResult result = co_await show;
    engine::Log::Info("Ads :: debug {0} ad answered {1}", kind, zolt::ToString(result));
  }

  zolt::AdsPlacement interstitial_{900, "debug_interstitial"};
  zolt::AdsPlacement rewarded_{901, "debug_rewarded"};
};

// Keeps the wiring of each simulated ad's page to the back key.
class AdBackKey : public engine::Component {
 public:
  engine::Subscription opened;
};

}  // namespace

void SetUpAds(engine::Engine& engine) {
  engine::GameObject& go = engine.PersistentScene().CreateObject("Ads");
  auto& app = go.AddComponent<AdsApp>();
  go.AddComponent<zolt::GameStartInterrupter>(app.BootConfig());
}

void LoadAdsScene(engine::Engine& engine) {
  AdsApp* app = engine.PersistentScene().FindComponent<AdsApp>();
  if (!app) {
    engine::Log::Error("Ads :: the ads facade is not set up; no ads this run");
    return;
  }
  engine::GameObject& go = engine.PersistentScene().CreateObject("AdsScene");
  auto& noAds = go.AddComponent<zolt::GameConfigBasedNoAdsController>();
  noAds.SetInGameConfig(app->config.get());
  auto& system = go.AddComponent<zolt::MediationAdsSystem>();
  system.SetParts(&app->manager, &noAds);
  system.SetConfig(AdAccount());
  platform::SimulatedAdNetwork& network = system.sdk().UseSimulatedNetwork();
  // The back key closes the ad on top, as a phone's does, and nothing under it.
  go.AddComponent<AdBackKey>().opened = network.OnOverlayOpened().Subscribe(
      [](platform::SimulatedAdOverlay& overlay) {
        if (engine::Button* close = overlay.closeButton()) close->gameObject().AddComponent<zolt::BackButton>();
      });
  go.AddComponent<zolt::AdsTrigger>().SetAdsManager(&app->manager);
}

zolt::AdsManager* AppAdsManager(engine::Engine& engine) {
  AdsApp* app = engine.PersistentScene().FindComponent<AdsApp>();
  return app ? &app->manager : nullptr;
}

}  // namespace app

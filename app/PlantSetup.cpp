/*
 * Sets up the notification manager and gathers what the plant screen needs into a config that the
 * returned builder carries. The first part runs at start, the builder only when a home is built.
 * The config borrows its pointers, so the services and the ads manager have to outlive every home
 * built from it.
 */
#include "app/PlantSetup.h"

#include <filesystem>
#include <memory>

#include "app/AdsSetup.h"
#include "core/records/DebugModeSettings.h"
#include "core/scene/NormalGameServices.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "home/plant/PlantScreenBuilder.h"
#include "platform/device/DeviceInfo.h"
#include "platform/notifications/LocalNotifications.h"
#include "shell_base/ads/AdsPlacement.h"
#include "shell/notifications/NotificationManager.h"

namespace app {

namespace {

// Lives for the whole program, because the config keeps its address.
const zolt::AdsPlacement kRecoverPlacement{2201, "plant_recover"};

// Keeps the run's notification store alive with the persistent scene.
class NotificationsHolder : public engine::Component {
 public:
  std::unique_ptr<platform::LocalNotifications> service;
};

}  // namespace

zolt::HomeScreen::WidgetBuilder SetUpPlant(engine::Engine& engine, zolt::NormalGameServices& services) {
  // An existing manager is kept, so a second call does not open a second store on the same file.
  if (!zolt::NotificationManager::Instance()) {
    engine::GameObject& go = engine.PersistentScene().CreateObject("NotificationManager");
    auto& holder = go.AddComponent<NotificationsHolder>();
    const std::string file =
        (std::filesystem::path(engine::Application::persistentDataPath()) / platform::LocalNotifications::kFileName)
            .string();
    holder.service = std::make_unique<platform::LocalNotifications>(
        file, platform::MakeDesktopNotificationPresenter("Zolt"));
    // Dereferences the holder's pointer, so the store has to be created first.
    go.AddComponent<zolt::NotificationManager>(*holder.service);
  }
  zolt::PlantScreenConfig c;
  if (services.currencies) {
    c.currencyManager = &services.currencies->Manager();
    c.coin = services.currencies->Find("coin");
  }
  c.inGameConfig = services.config;
  c.adsManager = AppAdsManager(engine);
  c.recoverPlacement = &kRecoverPlacement;
  // Passed as a function, so the language is read when it is called and not at set-up.
  c.isKorean = [] { return platform::DeviceInfo::Language().IsKorean(); };
  // The debug flag is bound by the boot, after the set-ups: read it when the home
  // is built.
  return [c](zolt::HomeScreen& home) mutable {
    // Writes to the builder's own copy of the config, which is why the lambda is mutable.
    c.isDebugMode = zolt::DebugModeSettings::IsDebugMode();
    zolt::PlantWidgetsBuilder(c)(home);
  };
}

}  // namespace app

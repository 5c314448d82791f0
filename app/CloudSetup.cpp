/*
 * Sets up the cloud side on one persistent object and returns the services the boot sequence will
 * run. CloudApp owns the boot services, the rating prompt and the currency feeders, while the
 * services loader sits beside it on the same object. Missing ads or currencies cost only their
 * event reports: a warning is logged and the set-up goes on.
 */
#include "app/CloudSetup.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/AdsSetup.h"
#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "shell/analytics/game/AdsEventLogger.h"
#include "shell/analytics/game/CurrencyEventBroadcaster.h"
#include "shell/analytics/game/NetworkStateTracker.h"
#include "shell/boot/cloud/CloudBootServices.h"
#include "shell/boot/cloud/CloudServicesLoader.h"
#include "shell/boot/cloud/ForceUpdateStep.h"
#include "shell/boot/cloud/UserIdentityManager.h"
#include "shell/rating/RatingRequestHandler.h"
#include "shell/rating/RatingSystem.h"
#include "shell/rating/RatingSystemRequester.h"

namespace app {

namespace {

// Settings of this build; the environment can name others.
constexpr const char* kDefaultAppstoreUrl = "https://zolt.example/store/ios";
constexpr const char* kDefaultPlaystoreUrl = "https://zolt.example/store/android";
constexpr const char* kDefaultIdentityPool = "us-east-1:5f0c2a9e-7d41-4b8a-9c3e-1a2b3c4d5e6f";

// A variable that is set but empty counts as not set, so an empty ZOLT_APPSTORE_URL still gives
// the fallback.
std::string Setting(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string(fallback);
}

// Keeps the run's boot services, rating prompt and currency feeders alive.
class CloudApp : public engine::Component {
 public:
  std::unique_ptr<zolt::CloudBootServices> services;
  zolt::RatingSystem rating;
  // Built over rating, and declared after it so that it is destroyed first.
  std::unique_ptr<zolt::RatingSystemRequester> requester;
  std::vector<std::unique_ptr<zolt::CurrencyEventBroadcaster>> currencyFeeders;
};

// Looks at the current services without booting them and treats each currency on its own. With
// coin in the catalogue and s_coin absent, one feeder is added and one warning logged.
void AddCurrencyFeeders(CloudApp& app) {
  zolt::NormalGameServices* services = zolt::NormalGameServices::Current();
  if (!services || !services->currencies) {
    engine::Log::Warning("Cloud :: no currencies are set up; currency changes are not reported");
    return;
  }
  Korvi::Currency::CurrencyAssets& currencies = *services->currencies;
  for (const char* name : {"coin", "s_coin"}) {
    if (const auto* type = currencies.Find(name))
      app.currencyFeeders.push_back(zolt::CurrencyEventBroadcaster::Build(currencies.Manager(), *type, name));
    else
      engine::Log::Warning("Cloud :: the currency catalogue has no \"{0}\"; its changes are not reported", name);
  }
}

}  // namespace

zolt::BootServices& SetUpCloud(engine::Engine& engine, const Options& /*options*/) {
  // Set before any cloud object is made, so none of them can start with another pool.
  zolt::UserIdentityManager::SetIdentityPoolId(Setting("ZOLT_IDENTITY_POOL", kDefaultIdentityPool));

  engine::GameObject& root = engine.PersistentScene().CreateObject("CloudServices");
  auto& app = root.AddComponent<CloudApp>();
  // The analytics loggers, switched on by the start-up once the service is usable.
  auto& loader = root.AddComponent<zolt::CloudServicesLoader>();
  engine::GameObject& tracker = root.AddChild("NetworkStateTracker");
  tracker.AddComponent<zolt::NetworkStateTracker>();
  // Nothing in this function switches it back on; that is left to the start-up.
  tracker.SetActive(false);

  if (zolt::AdsManager* ads = AppAdsManager(engine)) {
    engine::GameObject& go = engine.PersistentScene().CreateObject("AdsEventLogger");
    // The placements go in the order in-game, home, result, which is not the order of their ids
    // (3, 1, 2).
    go.AddComponent<zolt::AdsEventLogger>(*ads, zolt::AdsPlacement{3, "banner_ingame"},
                                          zolt::AdsPlacement{1, "banner_home"},
                                          zolt::AdsPlacement{2, "banner_result"});
  } else {
    engine::Log::Warning("Cloud :: no ads facade is set up; ad events are not counted");
  }

  AddCurrencyFeeders(app);

  // The store pages and the template are filled in before the requester is built from this object.
  app.rating.urlIOS = Setting("ZOLT_APPSTORE_URL", kDefaultAppstoreUrl);
  app.rating.urlAndroid = Setting("ZOLT_PLAYSTORE_URL", kDefaultPlaystoreUrl);
  app.rating.ratingRequestHandlerPrefab = zolt::RatingRequestHandler::DefaultTemplate();
  app.requester = zolt::RatingSystemRequester::Build(app.rating);

  // The update check takes its pages from the rating prompt, so one environment setting changes
  // both.
  zolt::ForceUpdateSettings update;
  update.appstoreUrl = app.rating.urlIOS;
  update.playstoreUrl = app.rating.urlAndroid;
  // The loader stays owned by its game object and is passed as a plain pointer, while the update
  // step is handed over. The returned reference leads into CloudApp and is good as long as that
  // component exists.
  app.services = std::make_unique<zolt::CloudBootServices>(&loader, std::make_unique<zolt::ForceUpdateStep>(update));
  return *app.services;
}

}  // namespace app

#include "app/DailyChallengeSetup.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/scene/NormalGameServices.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "home/dailychallenge/DailyChallengeDataDownloader.h"
#include "home/dailychallenge/DailyChallengeScreenBuilder.h"
#include "platform/download/Downloader.h"
#include "platform/net/HttpClient.h"
#include "shell/boot/SkinSystemBoot.h"

namespace app {

namespace {

constexpr const char* kAddressVariable = "ZOLT_DAILY_CHALLENGE_URL";
constexpr const char* kDecorations = "dailychallenge/decorations.json";

// Keeps the screen's configuration alive with the persistent scene.
class DailyChallengeRoad : public engine::Component {
 public:
  zolt::DailyChallengeScreenConfig config;

 protected:
  void OnDestroy() override { zolt::DailyChallengeDataDownloader::Reset(); }
};

std::string WithSlash(std::string s) {
  if (s.empty() || s.back() != '/') s.push_back('/');
  return s;
}

// The build's own folder, made for two years from the build's date, else the
// committed copy in the content.
std::string ShippedFolder() {
#ifdef ZOLT_DAILY_CHALLENGE_DIR
  std::error_code ec;
  if (std::filesystem::is_directory(ZOLT_DAILY_CHALLENGE_DIR, ec)) return ZOLT_DAILY_CHALLENGE_DIR;
#endif
  return engine::ContentLoader::FullPath("dailychallenge");
}

}  // namespace

zolt::HomeScreen::WidgetBuilder SetUpDailyChallenge(engine::Engine& engine, zolt::NormalGameServices& services,
                                                    zolt::IGameStartChannel* gameStart) {
  zolt::DailyChallengeDataDownloader::Config c;
  c.dealing = services.dealing.get();
  c.download.cacheDir = (std::filesystem::path(engine::Application::persistentDataPath()) / "bundles").string();
  c.address = WithSlash(platform::FileUrl(ShippedFolder()));
  c.download.allowFile = true;
  if (const char* url = std::getenv(kAddressVariable); url && *url) {
    if (platform::HttpClient::IsSafeEndpoint(url)) {
      c.address = WithSlash(url);
      c.download.allowFile = false;
    } else {
      engine::Log::Warning(std::string(kAddressVariable) +
                           " must be an https address (or http to this machine); the shipped challenges are used");
    }
  }
  zolt::DailyChallengeDataDownloader::Configure(std::move(c));

  auto& road = engine.PersistentScene().CreateObject("DailyChallenge").AddComponent<DailyChallengeRoad>();
  road.config.gameStart = gameStart;
  road.config.loading = &services.loading;
  road.config.inGameConfig = services.config;
  zolt::DailyChallengeScreenConfig* config = &road.config;
  auto* skins = engine.PersistentScene().FindComponent<zolt::SkinSystemBoot>();
  // Read now, so that a file that cannot be parsed stops the start like any other.
  std::optional<engine::ContentNode> decorations;
  if (engine::ContentLoader::Exists(kDecorations)) decorations = engine::ContentLoader::LoadJson(kDecorations);
  zolt::HomeScreen::WidgetBuilder build = zolt::DailyChallengeBuilder(config);
  // The skins are booted by the boot chain; the home is built after it.
  return [config, skins, build, decorations](zolt::HomeScreen& home) {
    if (skins && !config->equipment) config->equipment = &skins->GetEquipment();
    if (decorations && config->decorators.empty()) {
      auto skinById = [skins](int id) -> std::shared_ptr<zolt::EquippableItem> {
        const zolt::SkinInfo* info = skins ? skins->Table().FindById(id) : nullptr;
        return info ? info->skin : nullptr;
      };
      // A decoration that names no skin of the catalogue leaves the days plain.
      try {
        config->decorators = zolt::DailyChallengeDecoratorManager::LoadDecoratorDatas(*decorations, skinById);
      } catch (const engine::ContentError& e) {
        engine::Log::Error(e.what());
      }
    }
    build(home);
  };
}

}  // namespace app

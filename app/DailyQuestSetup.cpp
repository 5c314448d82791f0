#include "app/DailyQuestSetup.h"

#include <memory>
#include <string>

#include "app/AdsSetup.h"
#include "core/scene/NormalGameServices.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/audio/AudioClipLibrary.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/items/SimpleItem.h"
#include "home/dailyquest/DailyQuestHome.h"
#include "home/dailyquest/DailyQuestManager.h"
#include "shell/boot/SkinSystemBoot.h"

namespace app {

namespace {

constexpr const char* kFile = "dailyquest/daily_quest.json";

// Owns the run's quest chain and what it pays with.
class DailyQuestHost : public engine::Component {
 public:
  std::unique_ptr<Korvi::ItemSystem::SimpleItem> unlockItem;
  std::unique_ptr<zolt::DailyQuestManager> manager;
  const Korvi::AudioClipObject* exclamationSFX = nullptr;
};

}  // namespace

void SetUpDailyQuest(engine::Engine& engine) {
  zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
  const engine::ContentNode root = engine::ContentLoader::LoadJson(kFile);
  auto& host = engine.PersistentScene().CreateObject("DailyQuestManager").AddComponent<DailyQuestHost>();

  const engine::ContentNode item = root["unlockItem"];
  host.unlockItem = std::make_unique<Korvi::ItemSystem::SimpleItem>(
      item["id"].AsInt(), item["name"].AsString(), engine::ProceduralSprites::Block(item["color"].AsColor()), 1);

  zolt::DailyQuestManager::Parts parts;
  parts.currencyManager = &services.currencies->Manager();
  const std::string currency = root["skinCurrency"].AsString();
  parts.skinCurrency = services.currencies->Find(currency);
  if (!parts.skinCurrency) root["skinCurrency"].Fail("no currency \"" + currency + "\"");
  if (auto* skins = engine.PersistentScene().FindComponent<zolt::SkinSystemBoot>()) {
    parts.itemLockManager = &skins->Locks();
    const int woodId = root["woodSkin"].AsInt();
    const zolt::SkinInfo* wood = skins->Table().FindById(woodId);
    if (!wood) root["woodSkin"].Fail("no skin with id " + std::to_string(woodId));
    parts.woodSkin = wood->skin;
  }
  parts.inGameConfig = services.config;
  parts.unlockItem = host.unlockItem.get();
  if (auto sound = root.Find("exclamationSound"))
    host.exclamationSFX = Korvi::AudioClipLibrary::Default().Find(sound->AsString());

  host.manager = std::make_unique<zolt::DailyQuestManager>(std::move(parts));
  // The boot chain's first step does this once it runs here.
  host.manager->Initialize();
}

zolt::HomeScreen::WidgetBuilder DailyQuestWidgetBuilder(engine::Engine& engine) {
  auto* host = engine.PersistentScene().FindComponent<DailyQuestHost>();
  if (!host || !host->manager) return {};
  zolt::DailyQuestHomeParts parts;
  parts.manager = host->manager.get();
  parts.adsManager = AppAdsManager(engine);
  zolt::NormalGameServices* services = zolt::NormalGameServices::Current();
  parts.currencyManager = services && services->currencies ? &services->currencies->Manager() : nullptr;
  parts.exclamationSFX = host->exclamationSFX;
  return zolt::DailyQuestHomeBuilder(parts);
}

}  // namespace app

/*
 * Assembles the quest chain in three calls that meet in one component on the persistent scene. The
 * first call creates that component and fills in the parts known from the JSON file and the
 * services; the boot call adds the skin and the lock manager and constructs the manager; the home
 * builder then passes the finished manager to the home. The last two find the component by its
 * type and give back null or an empty builder when the first has not run.
 */
#include "app/DailyQuestSetup.h"

#include <memory>
#include <stdexcept>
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
  // Owned here because parts.unlockItem is a bare pointer to it. It is declared before the
  // manager, so it is destroyed after it.
  std::unique_ptr<Korvi::ItemSystem::SimpleItem> unlockItem;
  zolt::DailyQuestManager::Parts parts;
  // Kept as an id until the boot can look it up in the skin table.
  int woodSkinId = 0;
  // Null until ConnectDailyQuestBoot has run; the home builder checks for that.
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

  zolt::DailyQuestManager::Parts& parts = host.parts;
  parts.currencyManager = &services.currencies->Manager();
  const std::string currency = root["skinCurrency"].AsString();
  parts.skinCurrency = services.currencies->Find(currency);
  // An unknown currency name fails here, on the field that holds it, before a null pointer can
  // reach the manager.
  if (!parts.skinCurrency) root["skinCurrency"].Fail("no currency \"" + currency + "\"");
  host.woodSkinId = root["woodSkin"].AsInt();
  parts.inGameConfig = services.config;
  parts.unlockItem = host.unlockItem.get();
  // The sound is optional: without the key the pointer stays null and goes to the home parts as
  // null.
  if (auto sound = root.Find("exclamationSound"))
    host.exclamationSFX = Korvi::AudioClipLibrary::Default().Find(sound->AsString());
}

zolt::DailyQuestManager* ConnectDailyQuestBoot(engine::Engine& engine, const zolt::SkinInfoTable& skins,
                                                zolt::SkinSystemBoot& skinSystem) {
  auto* host = engine.PersistentScene().FindComponent<DailyQuestHost>();
  if (!host) return nullptr;
  // An unknown id stops the boot: with id 7 the message reads "dailyquest/daily_quest.json:
  // woodSkin: no skin with id 7".
  const zolt::SkinInfo* wood = skins.FindById(host->woodSkinId);
  if (!wood)
    throw std::runtime_error(std::string(kFile) + ": woodSkin: no skin with id " + std::to_string(host->woodSkinId));
  // These two parts exist only from the boot on, and must be set before the manager is constructed
  // from parts.
  host->parts.woodSkin = wood->skin;
  host->parts.itemLockManager = &skinSystem.Locks();
  host->manager = std::make_unique<zolt::DailyQuestManager>(host->parts);
  // The locks are rebuilt at every boot, after the quests: the skin a finished
  // quest unlocked stays unlocked.
  zolt::DailyQuestManager* manager = host->manager.get();
  // The callback holds a bare pointer, so it is valid only while the host keeps this manager.
  skinSystem.SetLiftedByHand([manager](int skinId) { return manager->KeepsUnlocked(skinId); });
  return manager;
}

zolt::HomeScreen::WidgetBuilder DailyQuestWidgetBuilder(engine::Engine& engine) {
  auto* host = engine.PersistentScene().FindComponent<DailyQuestHost>();
  if (!host) return {};
  // Fetched once, when the builder is made, whereas the manager and the currencies are read each
  // time a home is built.
  zolt::AdsManager* ads = AppAdsManager(engine);
  // The manager is made by the boot; the home is built after it.
  return [host, ads](zolt::HomeScreen& home) {
    if (!host->manager) return;
    zolt::DailyQuestHomeParts parts;
    parts.manager = host->manager.get();
    parts.adsManager = ads;
    zolt::NormalGameServices* services = zolt::NormalGameServices::Current();
    parts.currencyManager = services && services->currencies ? &services->currencies->Manager() : nullptr;
    parts.exclamationSFX = host->exclamationSFX;
    zolt::DailyQuestHomeBuilder(parts)(home);
  };
}

}  // namespace app

/*
 * Builds the boot as objects in the persistent scene and links them, while the loading itself runs
 * later through the boot loader. SetUpRecords creates the game services that the other set-up
 * functions fetch. SetUpBootChain puts its steps as child objects under one chain object, gives
 * them pointers to the services and to the managers of BootRecords, and lists which steps must
 * come first. SetUpBoot then hands that chain, the cloud services and the callbacks for the home
 * and the ads to the boot loader, so it can only follow SetUpBootChain.
 */
#include "app/BootSetup.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/AdsSetup.h"
#include "app/AudioSetup.h"
#include "app/DailyQuestSetup.h"
#include "app/HomeSetup.h"
#include "app/Options.h"
#include "app/StartGuard.h"
#include "app/StatisticsSetup.h"
#include "core/environment/GameContextData.h"
#include "core/records/IDailyQuestManager.h"
#include "home/dailyquest/DailyQuestManager.h"
#include "core/records/MigrationManager.h"
#include "core/records/PlayerRankSource.h"
#include "core/records/RemoteConfigFetcher.h"
#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "features/items/ItemPossessionChecker.h"
#include "features/items/TimeLimitItemManager.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/ItemManager.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "framework/economy/shop/Shop.h"
#include "home/boot/ItemSystemLoader.h"
#include "home/boot/StatisticsManagerLoader.h"
#include "platform/device/DeviceInfo.h"
#include "shell_base/analytics/ActionIdTable.h"
#include "shell/boot/BootLoader.h"
#include "shell/boot/BootServices.h"
#include "shell/boot/CoreLoaders.h"
#include "shell/boot/EconomyLoaders.h"
#include "shell/boot/GameController.h"
#include "shell/boot/InitialSettings.h"
#include "shell/boot/LocalizationLoader.h"
#include "shell/boot/SkinSystemBoot.h"
#include "shell/boot/SystemLoader.h"
#include "skin_model/loading/SkinContentLoader.h"
#include "skin_model/model/SkinInfoTable.h"
#include "skins/shop/SkinShopSystemLoader.h"

namespace app {

namespace {

// SetUpBootChain creates the chain under this name, and BootChainObject and FindBootStep look it
// up by the same one.
constexpr const char* kChainObject = "SystemLoader";

// Without the home side's daily quests, the 1.8.0 migration has none to skip.
class NoDailyQuests : public zolt::IDailyQuestManager {
 public:
  // Doing nothing here lets the migration step call the same interface whether or not the real
  // quests are connected.
  void SkipBeginnersQuest() override {}
};

// The run-long managers that the boot steps initialise and that outlive them.
class BootRecords : public engine::Component {
 public:
  // The boot steps receive raw pointers to these members, so the component has to stay in the
  // persistent scene for as long as the steps and the systems they set up use them.
  Korvi::ItemSystem::ItemManager itemManager;
  zolt::TimeLimitItemManager timeLimits;
  zolt::ItemPossessionChecker possession;
  Korvi::ShopSystem::Shop skinShop{"skin_shop"};
  NoDailyQuests noDailyQuests;
  std::unique_ptr<zolt::PlayerRankSource> rank;  // what the rank locks follow
  // Items of older versions that the migrations grant; not sold, never shown.
  std::vector<std::unique_ptr<Korvi::ItemSystem::SimpleItem>> legacyItems;
};

// The skin system's step: reads its catalogue when placed, so the item step before
// it can make the skins known, then boots the skins over the loaded stocks.
class SkinSystemStep : public zolt::Loader {
 public:
  // The content is read in the constructor and not in LoadSelf, because the item step needs this
  // table and these default skins although it runs before this step. A content error therefore
  // shows while the chain is being placed, before the first frame.
  SkinSystemStep(zolt::SkinSystemBoot& boot, zolt::NormalGameServices& services)
      : boot_(boot), services_(services), table_(zolt::SkinContentLoader::LoadInfoTable()) {
    defaults_ = zolt::SkinContentLoader::LoadDefaultSkins(table_);
    zolt::SkinContentLoader::RegisterParts(table_);
  }
  // Read this and Defaults() only until LoadSelf has run, since it gives both members away.
  const zolt::SkinInfoTable& Table() const { return table_; }
  const std::vector<std::shared_ptr<zolt::IntegratedSkin>>& Defaults() const { return defaults_; }

  // Moves the table and the default skins into the skin system, so the step is good for one run.
  // It awaits nothing and finishes in one go.
  engine::Task<> LoadSelf() override {
    boot_.Boot(services_, std::move(table_), std::move(defaults_), true, true);
    co_return;
  }
  std::string LoaderName() const override { return "SkinSystemLoader"; }

 private:
  zolt::SkinSystemBoot& boot_;
  zolt::NormalGameServices& services_;
  zolt::SkinInfoTable table_;
  std::vector<std::shared_ptr<zolt::IntegratedSkin>> defaults_;
};

// Adds a child object with the given name, builds T on it from the remaining arguments, then
// records the steps it has to wait for. The dependencies are raw pointers, so each must be a step
// that lives as long as this one. The name matters too, as FindBootStep searches by it.
template <typename T, typename... A>
T& Step(engine::GameObject& chain, const std::string& name, std::vector<zolt::Loader*> deps, A&&... args) {
  T& step = chain.AddChild(name).AddComponent<T>(std::forward<A>(args)...);
  step.dependencies = std::move(deps);
  return step;
}

// Turns a missing part into an exception that names it, at set-up time, instead of a null pointer
// that a step would meet later. StartApp catches it and reports the message as the start's
// failure.
template <typename T>
T& Need(T* p, const char* what) {
  if (!p) throw std::logic_error(std::string("boot set-up: ") + what + " is missing");
  return *p;
}

// Each item sits behind its own unique_ptr, so the returned reference survives growth of the
// vector: the item made for 9101 keeps its address when 9102 and 9103 are added.
Korvi::ItemSystem::SimpleItem& LegacyItem(BootRecords& records, int id, const char* name) {
  records.legacyItems.push_back(std::make_unique<Korvi::ItemSystem::SimpleItem>(id, name, nullptr, 1));
  return *records.legacyItems.back();
}

}  // namespace

void SetUpRecords() { zolt::NormalGameServices::Create(); }

// Throws when there is no chain, because a caller that wants to add a step cannot go on without
// it. FindBootStep answers null in the same case.
engine::GameObject& BootChainObject(engine::Engine& engine) {
  engine::GameObject* chain = engine.PersistentScene().Find(kChainObject);
  if (!chain) throw std::logic_error("boot set-up: SetUpBootChain has not run");
  return *chain;
}

// Null covers three cases: no chain yet, no child of that name, or a child without a loader on it.
zolt::Loader* FindBootStep(engine::Engine& engine, const std::string& name) {
  engine::GameObject* chain = engine.PersistentScene().Find(kChainObject);
  engine::GameObject* child = chain ? chain->FindChild(name) : nullptr;
  return child ? child->GetComponent<zolt::Loader>() : nullptr;
}

void SetUpBootChain(engine::Engine& engine, const Options&) {
  zolt::ActionIdTable::Initialize();
  zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
  engine::Scene& scene = engine.PersistentScene();
  auto& records = scene.CreateObject("BootRecords").AddComponent<BootRecords>();
  scene.CreateObject("GameContextData").AddComponent<zolt::GameContextData>();

  engine::GameObject& chain = scene.CreateObject(kChainObject);
  chain.AddComponent<zolt::SystemLoader>(services.loading);

  auto& simple = Step<zolt::SimpleInitializer>(chain, "SimpleInitializer", {});
  simple._rankManager = services.rank.get();
  simple._audioController = &Need(AppAudioController(engine), "the audio controller");
  // Only the default: it is replaced further down if the home side provides a quest manager.
  simple._dailyQuestManager = &records.noDailyQuests;
  // SetUpAds fills this in, and leaves it unfilled when the item catalogue has no no-ads item. A
  // null stops the start here, which is why the later steps take the pointer without another
  // check.
  simple._inGameConfig = &Need(services.config, "the game config");

  auto& currency = Step<zolt::CurrencySystemLoader>(chain, "CurrencySystemLoader", {});
  currency._currencyManager = &services.currencies->Manager();
  currency._coin = services.currencies->Find("coin");
  currency._sCoin = services.currencies->Find("s_coin");

  auto* skinBoot = scene.FindComponent<zolt::SkinSystemBoot>();
  // Called for its check alone; the pointer is dereferenced from here on.
  Need(skinBoot, "the skin system (SetUpSkins)");
  // Placed now, run after the items: its catalogue is read here for the item step.
  auto& items = Step<zolt::ItemSystemLoader>(chain, "ItemSystemLoader", {});
  // The rank locks read the rank (SimpleInitializer).
  auto& skins = Step<SkinSystemStep>(chain, "SkinSystemLoader", {&simple, &currency, &items}, *skinBoot, services);
  // The two steps need each other: the skin step lists the item step as a dependency, so the item
  // step is made first and gets the skin data only now. The pointer leads into the skin step,
  // whose table is still whole when the items load.
  items._skinInfoTable = &skins.Table();
  items._itemManager = &records.itemManager;
  items._inventory = services.inventory.get();
  items._defaultSkins = skins.Defaults();
  items._timeLimitItemManager = &records.timeLimits;
  items._itemPossessionChecker = &records.possession;
  // One checker for the run: the skin start-up and the collection count time limits too.
  skinBoot->UsePossession(records.possession, records.timeLimits);
  // The catalogue keeps ownership; the step only gets plain pointers to its items.
  for (const auto& item : services.items->Items()) items._simpleItems.push_back(item.get());

  // The rank locks, once the rank, the stocks and the skins owned from the start are in.
  records.rank = std::make_unique<zolt::PlayerRankSource>(*services.rank);
  auto& locks = Step<zolt::ItemLockManagerLoader>(chain, "ItemLockManagerLoader", {&simple, &items, &skins});
  locks._itemLockManager = &skinBoot->Locks();
  locks._inventory = services.inventory.get();
  // Taken from the skin system and not from the skin step, whose own table has been moved away by
  // the time the locks load.
  locks._skinInfoTable = &skinBoot->Table();
  locks._rankManager = records.rank.get();
  // Asked when the step runs: the daily quests set theirs up after this.
  locks._liftedByHand = [skinBoot](int skinId) {
    // While no callback is set, the test yields false and no skin counts as lifted by hand.
    const auto& lifted = skinBoot->LiftedByHand();
    return lifted && lifted(skinId);
  };

  // The quest chain is made once the catalogue is read; the first step initialises it.
  if (zolt::DailyQuestManager* quests = ConnectDailyQuestBoot(engine, skins.Table(), *skinBoot)) {
    // From here simple._dailyQuestManager is the real manager; on a null result it stays the one
    // that does nothing.
    simple._dailyQuestManager = quests;
    simple._initializeDailyQuests = [quests] { quests->Initialize(); };
  }

  StatisticsHost& statistics = Need(scene.FindComponent<StatisticsHost>(), "the statistics (SetUpStatistics)");
  auto& statisticsStep = Step<zolt::StatisticsManagerLoader>(chain, "StatisticsManagerLoader", {});
  statisticsStep._statisticsManager = &statistics.statistics;
  statisticsStep._recorder = &statistics.recorder;

  Step<zolt::RatingConditionLoader>(chain, "RatingConditionLoader", {});
  Step<zolt::DebugSettingsLoader>(chain, "DebugSettingsLoader", {&simple})._inGameConfig = services.config;
  Step<zolt::HighScoreManagerLoader>(chain, "HighScoreManagerLoader", {})._highScoreManager = services.highScores.get();
  Step<zolt::PlayerMasteryLoader>(chain, "PlayerMasteryLoader", {})._playerMasteryManager = services.mastery.get();
  Step<zolt::LocalizationLoader>(chain, "LocalizationLoader", {}, engine.Extension<engine::Localization>(),
                                 platform::DeviceInfo::Language());

  zolt::SkinShopSystemLoader::Parts shop;
  shop.shop = &records.skinShop;
  shop.itemManager = &records.itemManager;
  shop.inventory = services.inventory.get();
  // Reuses the currencies looked up for the currency step, so both steps work on the same objects;
  // the shop's diamond is the s_coin currency.
  shop.coin = currency._coin;
  shop.diamond = currency._sCoin;
  shop.currencyManager = &services.currencies->Manager();
  // No collection products are on sale yet: the shop keeps its saved statuses only.
  Step<zolt::SkinShopSystemLoader>(chain, "SkinShopSystemLoader", {&currency, &items}, std::move(shop));

  auto& migration = Step<zolt::MigrationManager>(chain, "MigrationManager", {&simple, &items});
  migration._inventory = services.inventory.get();
  migration._dailyChallenge = &LegacyItem(records, 9101, "daily_challenge");
  migration._footerPanel = &LegacyItem(records, 9102, "footer_panel");
  migration._dailyPlant = &LegacyItem(records, 9103, "daily_plant");
  migration._noads = &Need(services.items->Find(zolt::MigrationManager::kLegacyNoAdsKey), "the \"noads\" item");
  // Copied from the first step, so this line must stay below the quest connection: higher up it
  // would pick up the manager that does nothing even when real quests exist.
  migration._dailyQuestManager = simple._dailyQuestManager;
  migration._rankManager = services.rank.get();
  migration._ingameConfig = services.config;
}

void SetUpBoot(engine::Engine& engine, const Options&, StartFailure& failure, zolt::BootServices* cloud) {
  zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
  engine::GameObject& go = engine.PersistentScene().CreateObject("BootLoader");
  go.AddComponent<zolt::InitialSettings>();
  zolt::BootLoader::Config c;
  c.loadingSystem = &services.loading;
  c.remoteConfigFetcher = &go.AddComponent<zolt::RemoteConfigFetcher>();
  c.systemLoader = BootChainObject(engine).GetComponent<zolt::SystemLoader>();
  c.cloudServices = cloud;
  c.gameController = AppGameController(engine);
  // Both callbacks run long after this function has returned and hold references, so the engine
  // and the failure object must outlive the boot.
  c.openGame = [&engine, &failure] { OpenHome(engine, failure); };
  c.loadAdsScene = [&engine] { LoadAdsScene(engine); };
  go.AddComponent<zolt::BootLoader>(std::move(c));
}

}  // namespace app

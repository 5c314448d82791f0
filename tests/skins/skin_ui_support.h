/*
 * Builds the skin economy and an inactive UI tree for tests of skin screens, plus recorders for
 * sounds and a rank that tests can raise. Each skin goes through one helper into the item manager,
 * the skin list and the info table; locks, bonuses, possession, equipment and unlock conditions
 * are then set up over those same objects, so the skins have to come first. A test adds its
 * screens and popups, then calls Activate to switch the tree on and run a step. The unlock
 * conditions live in a static table outside the rig, which is why it is cleared at both ends.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/assets/Addressables.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/items/ItemPossessionChecker.h"
#include "features/items/TimeLimitItemManager.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/ItemManager.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/frame/PanelLayer.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/popup/UIPopupTable.h"
#include "skin_model/loading/SkinSystemLoader.h"
#include "skin_model/loading/SkinUnlockConditionTable.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IPlayerRankSource.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemLockManager.h"
#include "skin_model/model/SkinBonusManager.h"
#include "skin_model/model/SkinInfoTable.h"
#include "skins/preview/SkinUiServices.h"
#include "tests/engine/TestSupport.h"

namespace skinui_test {

// The sounds asked for while it lives, with the clip each came with.
struct SoundLog {
  std::vector<std::pair<std::string, std::string>> plays;  // key, clip name ("" for none)
  void On(const zolt::PlayAudioEvent& e) {
    plays.emplace_back(e.key, e.audioClipObject && e.audioClipObject->clip ? e.audioClipObject->clip->name() : "");
  }
  // The subscription is tied to this object's address, so a log has to stay where it was created;
  // the destructor removes it before the address goes stale.
  SoundLog() { zolt::EventBroadcaster::Subscribe<zolt::PlayAudioEvent>(this, &SoundLog::On); }
  ~SoundLog() { zolt::EventBroadcaster::Unsubscribe<zolt::PlayAudioEvent>(this, &SoundLog::On); }
};

// The player's rank, raised by hand.
class Rank : public zolt::IPlayerRankSource {
 public:
  int rank = 3;
  int CurrentRank() const override { return rank; }
  // The returned subscription is empty, so dropping it removes nothing: a handler stays for the
  // life of this object, and what it captures has to survive the last RaiseTo.
  engine::Subscription SubscribeRankUp(std::function<void(int)> handler) override {
    handlers_.push_back(std::move(handler));
    return {};
  }
  // Climbs one rank at a time, so going from 3 to 5 calls each handler with 4 and then 5. The
  // field changes before the calls, so CurrentRank() agrees with the argument. A target at or
  // below the current rank does nothing.
  void RaiseTo(int r) {
    while (rank < r) {
      ++rank;
      for (auto& h : handlers_) h(rank);
    }
  }

 private:
  std::vector<std::function<void(int)>> handlers_;
};

// The skin records over a fresh data folder, and one canvas with a frame whose
// screens and popups a test adds before Activate. Player rank 3; skins: the
// default (owned, equipped), wood (300 coins from rank 5), neon (2 gems from
// rank 2, Special) and mint (150 coins from rank 1).
class SkinUiRig : public ::testing::Test {
 protected:
  static constexpr int kDefault = 1000, kWood = 1001, kNeon = 1002, kMint = 1003;

  SkinUiRig() {
    Korvi::Save::SaveManager::Initialize();
    // Conditions left by an earlier test in the same process would otherwise be found here.
    zolt::SkinUnlockConditionTable::ClearForTests();
    money.Initialize();
    inventory.Initialize();
    Add(kDefault, "default", zolt::SkinTier::Normal, zolt::PurchaseCondition::None, "", 0, 1);
    Add(kWood, "wood", zolt::SkinTier::Normal, zolt::PurchaseCondition::Currency, "coin", 300, 5);
    Add(kNeon, "neon", zolt::SkinTier::Special, zolt::PurchaseCondition::Currency, "s_coin", 2, 2);
    Add(kMint, "mint", zolt::SkinTier::Normal, zolt::PurchaseCondition::Currency, "coin", 150, 1);
    // back() is mint, the skin added last. The ad placement has to be in the table before the
    // unlock conditions are built from it, and another Add in between would move it to the wrong
    // skin.
    table.skinInfos.back().supplementAdsPlacementId = 2301;
    table.skinInfos.back().supplementAdsPlacement = "rv_skin";
    // The default skin was added first, so it is skins[0] and the one both owned and equipped.
    inventory.Obtain(*skins[0], 1, -1);
    locks.Initialize(table.skinInfos, rank, inventory);
    bonus.Initialize(table, inventory);
    possession.Initialize(items, inventory, timeLimits);
    // Equipment knows skins by id and asks the table for the object; an unknown id gives null.
    equipment = std::make_unique<zolt::Equipment>([this](int id) -> zolt::Equipment::ItemPtr {
      const zolt::SkinInfo* info = table.FindById(id);
      return info ? info->skin : nullptr;
    });
    equipment->AddSlotTypeConstraint<zolt::IntegratedSkin>("skin");
    equipment->EquipItem("skin", skins[0]);
    zolt::SkinSystemLoader::Parts parts;
    parts.skinInfoTable = &table;
    parts.inventory = &inventory;
    parts.coin = &coin;
    parts.specialCoin = &sCoin;
    parts.currencyManager = &money;
    parts.itemManager = &items;
    loader = std::make_unique<zolt::SkinSystemLoader>(parts);
    // Runs last of the data setup, because it reads the finished table and registers a condition
    // for each skin on sale.
    loader->InitializeUnlockConditions();

    // The services are plain pointers into this rig, so nothing that keeps them may outlive the
    // test.
    services.equipment = equipment.get();
    services.inventory = &inventory;
    services.itemLockManager = &locks;
    services.skinBonusManager = &bonus;
    services.skinInfoTable = &table;
    services.itemPossessionChecker = &possession;
    services.currencyManager = &money;

    root = &engine().CreateObject("UI");
    // Stays inactive while layers and screens are put together, so that the tree wakes up complete
    // in Activate.
    root->SetActive(false);
    root->AddComponent<engine::Canvas>();
    engine::RectTransform::Ensure(*root).SetSizeDelta({1080, 1920});
    frame = &root->AddComponent<UIFrame>();
    screens = &Child(*root, "Screens").AddComponent<ScreenLayer>();
    panels = &Child(*root, "Panels").AddComponent<PanelLayer>();
    popups = &Child(*root, "Popups").AddComponent<PopupLayer>();
    popups->SetPoolParent(&Child(*root, "Pool"));
    popups->SetPopupTable(&popupTable);
    frame->SetScreenLayer(screens);
    frame->SetPanelLayer(panels);
    frame->SetPopupLayer(popups);
  }
  // The body runs before the members are destroyed: pending writes finish while the data folder
  // still exists, and the static conditions go while the currencies they point to are alive.
  ~SkinUiRig() override {
    engine().NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
    zolt::SkinUnlockConditionTable::ClearForTests();
  }

  engine::Engine& engine() { return backend.engine(); }
  // Each child fills its parent, so every layer and screen made this way takes the canvas's 1080
  // by 1920.
  static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    auto& go = parent.AddChild(name);
    engine::RectTransform::Ensure(go).StretchToParent();
    return go;
  }
  // A plain first screen, so that the frame has somewhere to be.
  UIScreen& AddHomeScreen() {
    auto& s = Child(screens->gameObject(), "Home").AddComponent<UIScreen>();
    s.SetId("home");
    screens->AddScreen(s);
    return s;
  }
  // Call it once the screens and popups are in place; the single step lets the activated objects
  // do their first frame's work.
  void Activate() {
    root->SetActive(true);
    backend.Step();
  }
  std::shared_ptr<zolt::IntegratedSkin> Skin(int id) const {
    const zolt::SkinInfo* info = table.FindById(id);
    return info ? info->skin : nullptr;
  }
  // For the rig's own skins only: an unknown id makes Skin() return null, which is dereferenced
  // here.
  int Stock(int id) { return inventory.GetStock(*Skin(id)); }
  int Balance(const Korvi::Currency::CurrencyType& c) { return money.GetAmount(c); }

  // Declared before the backend, which takes its path while being constructed and is destroyed
  // before the folder.
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1}};
  // Declared before the manager, which is built from their addresses.
  Korvi::Currency::CurrencyType coin{"Coin", "coin"}, sCoin{"SkinCoin", "s_coin"};
  Korvi::Currency::CurrencyManager money{{&coin, &sCoin}};
  Korvi::ItemSystem::Inventory inventory;
  Korvi::ItemSystem::ItemManager items;
  zolt::TimeLimitItemManager timeLimits;
  zolt::ItemPossessionChecker possession;
  zolt::SkinInfoTable table;
  std::vector<std::shared_ptr<zolt::IntegratedSkin>> skins;
  Rank rank;
  zolt::ItemLockManager locks;
  zolt::SkinBonusManager bonus;
  std::unique_ptr<zolt::Equipment> equipment;
  std::unique_ptr<zolt::SkinSystemLoader> loader;
  zolt::SkinUiServices services;

  // The engine owns these objects; the pointers are set in the constructor and stay valid while
  // the backend lives.
  engine::GameObject* root = nullptr;
  UIFrame* frame = nullptr;
  ScreenLayer* screens = nullptr;
  PanelLayer* panels = nullptr;
  PopupLayer* popups = nullptr;
  // The popup layer already points to this table, so entries a test adds before Activate are seen
  // without setting it again.
  UIPopupTable popupTable;

 private:
  // Puts the same skin object into all three collections, so stock, equipment and table entries
  // agree, and an index in skins matches the one in table.skinInfos.
  void Add(int id, const std::string& name, zolt::SkinTier tier, zolt::PurchaseCondition condition,
           const std::string& currency, int price, int unlockRank) {
    // Every text comes from the short name: "wood" gives "skin_wood", "skin_nickname_wood",
    // "wood#block" and "wood#theme".
    auto skin = std::make_shared<zolt::IntegratedSkin>(zolt::IntegratedSkin::Definition{
        id, "skin_" + name, name, tier, "skin_nickname_" + name, name + "#block", name + "#theme", {}});
    // Registers factories under the skin's two references, so loading them needs no asset files.
    // The block skin has three default entries and the theme is a default one.
    engine::Addressables::Register<zolt::BlockSkin>(skin->BlockSkinReference(), [] {
      return std::make_shared<zolt::BlockSkin>(std::vector<zolt::BlockSkin::Entry>(3));
    });
    engine::Addressables::Register<zolt::ThemeSkin>(skin->ThemeSkinReference(),
                                                    [] { return std::make_shared<zolt::ThemeSkin>(); });
    items.AddItem(*skin);
    skins.push_back(skin);
    zolt::SkinInfo info;
    info.skin = skin;
    info.unlockRank = unlockRank;
    info.purchaseCondition = condition;
    info.currencyType = currency;
    info.price = price;
    table.skinInfos.push_back(info);
  }
};

}  // namespace skinui_test

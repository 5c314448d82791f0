// The collection and a skin's preview as the player sees them, drawn offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/environment/GamePlacementStack.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameServices.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/SettingsStore.h"
#include "engine/text/Localization.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/frame/UIScreen.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/popup/UIPopup.h"
#include "home/collection/CollectionHome.h"
#include "home/collection/CollectionRecords.h"
#include "home/screen/GameStartController.h"
#include "home/screen/HomeScreen.h"
#include "home/theme/ThemeTutorialInCollection.h"
#include "shell/boot/SkinSystemBoot.h"
#include "skin_model/model/SkinInfoTable.h"
#include "skin_model/model/SkinResourceManager.h"
#include "tests/support/FakeInGameConfig.h"
#include "tests/support/OffscreenShot.h"
#include "tests/support/ShotFolder.h"

namespace {

using Picture = testsupport::Shot;

// The home with its skin side over the content's skins, on the desktop backend.
template <typename Body>
void Shoot(const char* name, Body body, bool tourDone = true) {
  testsupport::ShotFolder dir(std::string("zolt_collectionshot_") + name);
  auto offscreen = testsupport::OffscreenBackend(dir.path());
  engine::SdlBackend& backend = *offscreen;
  ASSERT_TRUE(backend.ok());
  engine::Engine& e = backend.engine();
  if (tourDone) engine::Settings::SetInt(zolt::ThemeTutorialInCollection::KEY, 1);
  zolt::NormalGameApp::Register(e);
  zolt::NormalGameServices& services = zolt::NormalGameApp::Prepare();
  testsupport::FakeInGameConfig flags;
  flags.footer = true;
  services.config = &flags;
  auto& skins = e.PersistentScene().CreateObject("Skins").AddComponent<zolt::SkinSystemBoot>();
  skins.Boot(services);
  zolt::CollectionRecords* records = zolt::CollectionRecords::Create(e, services, nullptr);
  ASSERT_NE(records, nullptr);
  zolt::GameStartController start(nullptr, nullptr);
  auto config = std::make_shared<zolt::HomeScreen::Config>();
  config->gameStart = &start;
  config->playTemplate = zolt::NormalGameApp::FindTemplate(services, zolt::GameMode::Normal, std::nullopt);
  config->widgets.push_back(zolt::CollectionWidgetsBuilder(records->Config()));
  zolt::HomeScreen::Register(e, config);
  zolt::GamePlacementStack::Push(zolt::GamePlacementStack::Placement::HOME);
  e.LoadScene(zolt::HomeScreen::kSceneName);
  for (int i = 0; i < 10; ++i) backend.Frame(1.0 / 60);
  zolt::HomeScreen* home = zolt::HomeScreen::Find(e);
  ASSERT_NE(home, nullptr);
  body(backend, *home, skins);
  const Picture pic(backend, std::string(name) + ".png");
  ASSERT_TRUE(pic.ok());
  body.Check(pic);
  services.config = nullptr;
  e.NotifyQuit();
  Korvi::Save::SaveManager::WaitForPendingWrites();
}

// The style's panel colour.
bool Card(const uint8_t* p) { return p[0] > 20 && p[0] < 45 && p[1] > 30 && p[1] < 55 && p[2] > 60 && p[2] < 90; }
// The coin of the collection's counter, left of the rank badge.
constexpr float kCoinX = 74;
bool Gold(const uint8_t* p) { return p[0] > 200 && p[1] > 150 && p[2] < 110; }

struct CollectionShot {
  void operator()(engine::SdlBackend& backend, zolt::HomeScreen& home, zolt::SkinSystemBoot&) const {
    home.Frame().ShowScreen("collection");
    backend.Frame(1.0 / 60);
    ASSERT_TRUE(home.Frame().IsCurrentScreen("collection"));
    // The coin skins' page.
    engine::GameObject* tab = home.Frame().GetScreen("collection")->gameObject().FindChild("SkinTab");
    ASSERT_NE(tab, nullptr);
    tab->FindChild("Toggle_coin")->GetComponent<engine::Toggle>()->SetIsOn(true);
    for (int i = 0; i < 90; ++i) backend.Frame(1.0 / 60);
  }
  void Check(const Picture& pic) const {
    // The header's greeting in gold at the top, and the collection's coin beside it.
    EXPECT_GT(pic.Count(0, 820, 300, 40, Gold), 30);
    EXPECT_GT(pic.Count(kCoinX, 840, 20, 20, Gold), 10);
    // The bonus panel: a card on the dark backdrop.
    EXPECT_GT(pic.Count(0, 600, 480, 90, Card), 200);
    // The coin page's cells in rank order, shaded while not owned, each a small
    // board in its skin's blocks: mint's mostly green, ocean's mostly blue.
    auto green = [](const uint8_t* p) { return p[1] > p[0] + 25 && p[1] > p[2] + 5; };
    auto blue = [](const uint8_t* p) { return p[2] > p[0] + 40 && p[2] > p[1] + 20; };
    EXPECT_GT(pic.Count(-360, 210, 60, 60, green), 40);
    EXPECT_GT(pic.Count(-360, 210, 60, 60, green), 2 * pic.Count(-360, 210, 60, 60, blue));
    EXPECT_GT(pic.Count(280, 210, 60, 60, blue), 40);
    EXPECT_GT(pic.Count(280, 210, 60, 60, blue), 2 * pic.Count(280, 210, 60, 60, green));
    // The footer's collection button along the bottom edge.
    EXPECT_GT(pic.Count(0, -900, 500, 40, Gold), 10);
  }
};

struct PreviewShot {
  void operator()(engine::SdlBackend& backend, zolt::HomeScreen& home, zolt::SkinSystemBoot& skins) const {
    home.Frame().ShowScreen("collection");
    backend.Frame(1.0 / 60);
    std::shared_ptr<zolt::IntegratedSkin> wood;
    for (const auto& info : skins.Table().skinInfos)
      if (info.skin && info.skin->EventId() == "skin_wood") wood = info.skin;
    ASSERT_TRUE(wood);
    zolt::SkinResourceManager::LoadSkin(wood);
    UIPropertiesPtr bag = UIProperties::Get();
    bag->Set("skin", wood);
    ASSERT_NE(home.Frame().ShowPopup("skin_preview", bag), nullptr);
    for (int i = 0; i < 120; ++i) backend.Frame(1.0 / 60);
  }
  void Check(const Picture& pic) const {
    // The board in wood's dark brown cells with its orange and tan blocks.
    auto brown = [](const uint8_t* p) { return p[0] > 45 && p[0] < 110 && p[0] > p[1] + 8 && p[1] > p[2] + 4; };
    auto orange = [](const uint8_t* p) { return p[0] > 170 && p[1] > 90 && p[1] < 200 && p[2] < 120; };
    EXPECT_GT(pic.Count(0, 170, 190, 190, brown), 300);
    EXPECT_GT(pic.Count(0, 170, 190, 190, orange), 100);
    // A new player is below wood's rank: the lock note's raised chip under the stage.
    auto raised = [](const uint8_t* p) { return p[0] > 33 && p[0] < 55 && p[1] > 45 && p[1] < 68 && p[2] > 85 && p[2] < 112; };
    EXPECT_GT(pic.Count(0, -600, 300, 60, raised), 100);
    // The collection's coin counter stays in sight above the preview.
    EXPECT_GT(pic.Count(kCoinX, 840, 20, 20, Gold), 10);
  }
};

// The first visit after the footer unlocked: the theme tour's help, then the tour
// on wood's page, lighting wood's cell under its dimmer.
struct TourShot {
  void operator()(engine::SdlBackend& backend, zolt::HomeScreen& home, zolt::SkinSystemBoot&) const {
    home.Frame().ShowScreen("collection");  // the footer's collection button, as the home half asks
    for (int i = 0; i < 30; ++i) backend.Frame(1.0 / 60);
    PopupLayer* popups = home.Frame().GetPopupLayer();
    ASSERT_TRUE(popups && popups->OpenCount() > 0);
    ASSERT_EQ(popups->GetTopPopup().Id(), zolt::kThemeHelpPopupId);
    popups->GetTopPopup().CloseSelf();
    for (int i = 0; i < 90; ++i) backend.Frame(1.0 / 60);
  }
  void Check(const Picture& pic) const {
    // Wood's brown cell in full light in the middle of the first row; the bonus
    // panel above it under the dimmer, darker than its card.
    auto brown = [](const uint8_t* p) { return p[0] > 30 && p[0] > p[1] + 6 && p[1] >= p[2]; };
    EXPECT_GT(pic.Count(0, 210, 60, 60, brown), 100);
    EXPECT_LT(pic.Count(0, 600, 480, 90, Card), 50);
  }
};

TEST(CollectionShot, TheThemeTourLightsItsSkinsCell) { Shoot("collection_tour", TourShot{}, false); }

TEST(CollectionShot, TheCollectionShowsTheBonusPanelAndTheSkinCells) { Shoot("collection", CollectionShot{}); }

TEST(CollectionShot, APreviewShowsTheSkinOnItsMiniatureBoard) { Shoot("preview", PreviewShot{}); }

}  // namespace

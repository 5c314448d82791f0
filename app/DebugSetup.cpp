#include "app/DebugSetup.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/StatisticsSetup.h"

#include "core/placing/ProgressMonitor.h"
#include "core/records/DebugModeSettings.h"
#include "core/scene/GameSceneExtension.h"
#include "core/scene/NormalGameServices.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GamePlayLoader.h"
#include "core/records/HighScoreManager.h"
#include "core/records/InGameConfig.h"
#include "core/records/RankManager.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "features/ui/UiParts.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/dailybonus/DailyPopupTemplates.h"
#include "home/screen/UIScreenInterruptController.h"
#include "home/screen/panels/HomeHeaderPanel.h"
#include "framework/ui/frame/UIPanel.h"
#include "skin_model/model/Equipment.h"
#include "platform/download/Downloader.h"
#include "shell/boot/PauseMenuSceneExtension.h"
#include "shell/boot/SkinSystemBoot.h"
#include "shell/debug/BlockOnBoard.h"
#include "shell/debug/ConfigToggles.h"
#include "shell/debug/CurrencyGainer.h"
#include "shell/debug/DebugAccessCode.h"
#include "shell/debug/DebugCanvas.h"
#include "shell/debug/DebugPopup.h"
#include "shell/debug/DebugPopupController.h"
#include "shell/debug/DebugSelectSkin.h"
#include "shell/debug/DefaultScoreData.h"
#include "shell/debug/DisableIfNotDebugMode.h"
#include "shell/debug/DisplayTest.h"
#include "shell/debug/GameInitializer.h"
#include "shell/debug/GameOverSimulator.h"
#include "shell/debug/GameOverWithScore.h"
#include "shell/debug/GamePlayDebugCanvas.h"
#include "shell/debug/ShapeFactoryPullDataView.h"
#include "shell/debug/TestingPresetLoader.h"
#include "shell/debug/TodayOverrider.h"
#include "shell/debug/TurnOffDebugMode.h"
#include "shell/debug/UITransporterTest.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/transport/UITransportable.h"

namespace app {

namespace {

constexpr engine::Color kPanel{0.10f, 0.10f, 0.14f, 0.92f};
constexpr engine::Color kTool{0.55f, 0.22f, 0.30f, 1};
constexpr engine::Color kOn{0.25f, 0.60f, 0.35f, 1};
constexpr engine::Color kOff{0.30f, 0.30f, 0.36f, 1};
constexpr engine::Color kInk{0.92f, 0.94f, 1.0f, 1};

void BuildDebugPopup(engine::GameObject& go) {
  engine::RectTransform::Ensure(go).SetSizeDelta({860, 520});
  zolt::DailyPaint(go, kPanel, true);
  zolt::ui::Label(go, "title", {800, 100}, {0, 170}, 60, kInk, "debug_code_title");
  auto& popup = go.AddComponent<zolt::DebugPopup>();
  engine::InputField& field = engine::InputField::Create(go, "code", {700, 110}, 52);
  engine::RectTransform::Ensure(field.gameObject()).SetAnchoredPosition({0, 20});
  field.SetCharacterLimit(static_cast<int>(zolt::DebugAccessCode::kLength));
  popup.inputField = &field;
  popup.okButton = &zolt::DailyTextButton(go, "ok", {300, 120}, {0, -170}, kTool, "debug_ok");
  popup.closeByBlocker = true;
}

// A closed panel under `parent` that its DebugCanvas opens; gone while debug mode is
// off, and hidden at once when it is switched off.
engine::GameObject& DebugPanel(engine::GameObject& parent, engine::Vec2 size, engine::Vec2 pos) {
  engine::GameObject& canvasGo = parent.AddChild("DebugCanvas");
  engine::RectTransform::Ensure(canvasGo).StretchToParent();
  auto& canvas = canvasGo.AddComponent<zolt::DebugCanvas>();
  canvasGo.AddComponent<zolt::DisableIfNotDebugMode>();
  engine::GameObject& panel = zolt::ui::Box(canvasGo, "Panel", size, pos);
  zolt::DailyPaint(panel, kPanel, true);
  canvas.debuggingPanel = &panel;
  return panel;
}

engine::InputField& Field(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos) {
  engine::InputField& field = engine::InputField::Create(parent, name, size, 44);
  engine::RectTransform::Ensure(field.gameObject()).SetAnchoredPosition(pos);
  return field;
}

// An on/off switch, starting at `on`; its colour shows its state.
engine::Toggle& Switch(engine::GameObject& parent, const char* name, engine::Vec2 pos, const char* key, bool on) {
  engine::GameObject& go = zolt::ui::Box(parent, name, {300, 90}, pos);
  engine::Image& face = zolt::DailyPaint(go, on ? kOn : kOff, true);
  zolt::ui::Label(go, "text", {290, 80}, {0, 0}, 34, kInk, key);
  auto& toggle = go.AddComponent<engine::Toggle>();
  toggle.SetIsOnWithoutNotify(on);
  toggle.onValueChanged.AddListener([&face](bool v) { face.SetColor(v ? kOn : kOff); });
  return toggle;
}

// The first object of that name under `root`, at any depth.
engine::GameObject* FindDeep(engine::GameObject& root, const std::string& name) {
  for (const auto& child : root.children()) {
    if (child->name() == name) return child.get();
    if (engine::GameObject* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}

void SkinButton(engine::GameObject& go) {
  engine::RectTransform::Ensure(go).SetSizeDelta({100, 100});
  zolt::DailyPaint(go, kOff, true);
  go.AddComponent<engine::Button>();
  engine::GameObject& thumbnail = zolt::ui::Box(go, zolt::DebugSelectSkin::kThumbnailChild, {88, 88}, {0, 0});
  zolt::DailyPaint(thumbnail, {1, 1, 1, 1});
}

// The read-outs of the dealing, the board and the default score: a canvas of their
// own, shown and hidden from the panel.
zolt::GamePlayDebugCanvas& Readouts(zolt::GameSceneContext& c, const zolt::Equipment* equipment) {
  zolt::NormalGameServices* services = zolt::NormalGameServices::Current();
  engine::GameObject& go = zolt::ui::Box(*c.hud, "DebugReadouts", {1000, 330}, {0, -760});
  zolt::DailyPaint(go, {0, 0, 0, 0.55f});
  auto& blocks = go.AddComponent<zolt::BlockOnBoard>();
  blocks.text = &zolt::ui::Label(go, "blocks", {960, 50}, {0, 135}, 34, kInk);
  blocks.blockManager = c.blocks;
  auto& scores = go.AddComponent<zolt::DefaultScoreData>();
  scores.text = &zolt::ui::Label(go, "default_score", {960, 130}, {0, 45}, 30, kInk);
  scores.scoreController = c.score;
  scores.highScoreManager = services ? services->highScores.get() : nullptr;
  engine::Engine* e = engine::Engine::Current();
  if (auto* statistics = e ? e->PersistentScene().FindComponent<StatisticsHost>() : nullptr)
    scores.defaultScoreAverage = [statistics] { return statistics->statistics.DefaultScoreAverage(); };
  auto& factory = go.AddComponent<zolt::debugtools::ShapeFactoryPullData>();
  factory.text = &zolt::ui::Label(go, "factory", {960, 130}, {0, -95}, 30, kInk);
  factory.equipment = equipment;
  auto& canvas = go.AddComponent<zolt::GamePlayDebugCanvas>();
  canvas.equipment = equipment;
  go.SetActive(false);
  return canvas;
}

// The debug tools of every game scene while debug mode is on: presets, score,
// a forced game over, the skin picker, the read-outs and the UI switches.
class DebugGameSceneExtension : public zolt::IGameSceneExtension {
 public:
  explicit DebugGameSceneExtension(zolt::TestingPresetLoader::Config presets) : presets_(std::move(presets)) {}

  void Build(zolt::GameSceneContext& c) override {
    if (!c.hud || !zolt::DebugModeSettings::IsDebugMode()) return;
    zolt::NormalGameServices* services = zolt::NormalGameServices::Current();
    engine::Engine* e = engine::Engine::Current();
    auto* skins = e ? e->PersistentScene().FindComponent<zolt::SkinSystemBoot>() : nullptr;
    const zolt::Equipment* equipment = services ? services->equipment : nullptr;
    zolt::GamePlayDebugCanvas& readouts = Readouts(c, equipment);

    engine::GameObject& panel = DebugPanel(*c.hud, {1000, 1150}, {0, 150});
    engine::InputField& serial = Field(panel, "serial", {500, 100}, {-200, 480});
    auto& loader = panel.AddComponent<zolt::TestingPresetLoader>(presets_);
    loader.inputField = &serial;
    loader.gameBoardObject = c.board;
    loader.blockManager = c.blocks;
    loader.shapeObjectPanel = c.tray;
    if (c.scene) loader.progressMonitor = c.scene->FindComponent<zolt::ProgressMonitor>();
    zolt::DailyTextButton(panel, "load", {340, 100}, {260, 480}, kTool, "debug_preset_load")
        .onClick.AddListener([&loader] { loader.LoadPreset().Forget(); });

    auto& score = panel.AddComponent<zolt::GetScore>();
    score.scoreController = c.score;
    zolt::DailyTextButton(panel, "score", {400, 100}, {-230, 350}, kTool, "debug_score")
        .onClick.AddListener([&score] { score.GainScore(100); });
    zolt::DailyTextButton(panel, "readouts", {400, 100}, {230, 350}, kTool, "debug_readouts")
        .onClick.AddListener([&readouts] { readouts.Toggle(); });

    auto& over = panel.AddComponent<zolt::GameOverWithScore>();
    over.inputField = &Field(panel, "over_score", {250, 100}, {-345, 220});
    over.levelInputField = &Field(panel, "over_level", {180, 100}, {-120, 220});
    over.blockClearedInputField = &Field(panel, "over_blocks", {180, 100}, {80, 220});
    over.scoreController = c.score;
    over.environment = c.environment;
    zolt::DailyTextButton(panel, "game_over", {280, 100}, {330, 220}, kTool, "debug_game_over")
        .onClick.AddListener([&over] { over.Over(); });

    if (skins) {
      engine::GameObject& row = zolt::ui::Box(panel, "skins", {960, 110}, {0, 90});
      auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
      layout.spacing = 12;
      layout.childAlignment = engine::TextAnchor::MiddleCenter;
      auto& picker = panel.AddComponent<zolt::DebugSelectSkin>();
      picker.skinInfoTable = &skins->Table();
      picker.equipment = &skins->GetEquipment();
      picker.skinButtonPrefab = engine::Prefab("DebugSkinButton", SkinButton);
      picker.contents = &row;
    }

    auto& toggles = panel.AddComponent<zolt::ConfigToggles>();
    zolt::InGameConfig* config = services ? services->config : nullptr;
    toggles.inGameConfig = config;
    toggles.effect = &Switch(panel, "effect", {-320, -40}, "debug_effect", config && config->WowEffectOn());
    toggles.levelUp = &Switch(panel, "level_up", {0, -40}, "debug_level_up", config && config->LevelUpEffectOn());
    toggles.coinUi = &Switch(panel, "coin_ui", {320, -40}, "debug_coin_ui", true);
    toggles.item = &Switch(panel, "item_ui", {-320, -150}, "debug_item_ui", true);
    toggles.backButton = &Switch(panel, "back_button", {0, -150}, "debug_back_button", true);
    toggles.surpriseToggle = &Switch(panel, "surprise", {320, -150}, "debug_surprise", true);
    // The parts the switches show and hide come from other extensions, built after
    // this one: look them up once the scene stands.
    if (c.playLoader && c.root) {
      engine::GameObject* hud = c.hud;
      engine::GameObject* root = c.root;
      engine::Toggle* item = toggles.item.get();
      c.playLoader->AddSetup([&toggles, hud, root, item](zolt::GameEnvironment&) {
        toggles.coinUiObject = FindDeep(*hud, "CoinCounter");
        toggles.itemPanelObject = FindDeep(*hud, "RerollButton");
        toggles.backButtonObject = FindDeep(*hud, zolt::PauseMenuSceneExtension::kPauseButtonName);
        toggles.surpriseObject = FindDeep(*root, "SurpriseRewards");
        // The two item buttons stand for one panel here.
        if (engine::GameObject* rotation = FindDeep(*hud, "RotationButton"))
          item->onValueChanged.AddListener([rotation](bool on) { rotation->SetActive(on); });
      });
    }

    zolt::DailyTextButton(panel, "close", {200, 80}, {380, -500}, kTool, "debug_ok")
        .onClick.AddListener([&panel] { panel.SetActive(false); });
  }

 private:
  zolt::TestingPresetLoader::Config presets_;
};

}  // namespace

zolt::HomeScreen::WidgetBuilder DebugWidgets(engine::Engine& /*engine*/, zolt::NormalGameServices& services) {
  auto code = std::make_shared<const zolt::DebugAccessCode>(
      zolt::DebugAccessCode::Load(engine::ContentLoader::LoadJson(zolt::DebugAccessCode::kContentFile)));

  zolt::TestingPresetLoader::Config presets;
  presets.address = platform::FileUrl(engine::ContentLoader::FullPath("testingpresets")) + "/v1/";
  presets.download.cacheDir = (std::filesystem::path(engine::Application::persistentDataPath()) / "bundles").string();
  presets.download.allowFile = true;
  services.sceneExtensions.push_back(std::make_unique<DebugGameSceneExtension>(std::move(presets)));

  zolt::NormalGameServices* s = &services;
  return [code, s](zolt::HomeScreen& home) {
    home.AddPopup(zolt::DebugPopup::kPopupId, engine::Prefab("DebugPopup", BuildDebugPopup));
    engine::GameObject& widgets = home.WidgetRoot();
    Korvi::Currency::CurrencyAssets* currencies = s->currencies.get();

    // The gesture's control: the home's top left corner, unmarked. It sits on the
    // header, which covers the top of every screen and would take the taps.
    UIPanel* header = home.Frame().GetPanel(zolt::HomeHeaderPanel::kId);
    engine::GameObject& corner = header ? zolt::ui::Box(header->gameObject(), "debug_corner", {160, 160}, {-460, 40})
                                        : zolt::ui::Box(widgets, "debug_corner", {160, 160}, {-460, 880});
    zolt::DailyPaint(corner, {0, 0, 0, 0}, true);
    auto& controller = corner.AddComponent<zolt::DebugPopupController>();
    controller.button = &corner.AddComponent<engine::Button>();
    controller.accessCode = code;

    // Gone by itself while debug mode is off; stopped when it is switched off.
    engine::GameObject& simulatorGo = widgets.AddChild("GameOverSimulator");
    auto& simulator = simulatorGo.AddComponent<zolt::GameOverSimulator>();
    simulatorGo.AddComponent<zolt::DisableIfNotDebugMode>();
    simulator.rankManager = s->rank.get();
    if (currencies) {
      simulator.currencyManager = &currencies->Manager();
      simulator.coin = currencies->Find("coin");
    }
    simulator.uiFrame = &home.Frame();
    simulator.interruptingDone = &home.Interrupts().OnInterruptingDone;

    engine::GameObject& panel = DebugPanel(widgets, {900, 960}, {0, 100});
    // The second-screen check: the main view's camera stays on the window, a camera
    // of its own goes to the second display.
    engine::GameObject& displays = panel.parent()->AddChild("DisplayTest");
    auto& displayTest = displays.AddComponent<zolt::DisplayTest>();
    displayTest.camera1 = engine::Camera::main();
    engine::Camera& second = displays.AddChild("Camera2").AddComponent<engine::Camera>();
    second.targetDisplay = 1;
    displayTest.camera2 = &second;
    engine::InputField& date = Field(panel, "date", {460, 100}, {-190, 400});
    auto& overrider = panel.AddComponent<zolt::TodayOverrider>();
    overrider.inputField = &date;
    zolt::DailyTextButton(panel, "set_date", {320, 100}, {230, 400}, kTool, "debug_set_date")
        .onClick.AddListener([&overrider] { overrider.Override(); });
    if (currencies) {
      auto& gainer = panel.AddComponent<zolt::CurrencyGainer>();
      gainer.currencyManager = &currencies->Manager();
      gainer.currencyType = &currencies->Get("coin");
      zolt::DailyTextButton(panel, "coins", {400, 100}, {0, 280}, kTool, "debug_coins")
          .onClick.AddListener([&gainer] { gainer.Gain(); });
    }
    // One of an in-game item per click: two rows of two, wide enough for the names.
    if (s->inventory && s->items) {
      int slot = 0;
      for (const char* name : {"reroll", "rotation", "splash", "push"}) {
        Korvi::ItemSystem::SimpleItem* item = s->items->Find(name);
        if (!item) continue;
        const std::string id = std::string("item_") + name;
        const engine::Vec2 pos{slot % 2 == 0 ? -220.0f : 220.0f, slot < 2 ? 160.0f : 50.0f};
        engine::Button& button = zolt::DailyTextButton(panel, id.c_str(), {400, 100}, pos, kTool, nullptr);
        button.gameObject().FindChild("text")->GetComponent<engine::Text>()->SetText(std::string("+1 ") + name);
        auto& grant = button.gameObject().AddComponent<zolt::GetItem>();
        grant.inventory = s->inventory.get();
        grant.item = item;
        button.onClick.AddListener([&grant] { grant.Obtain(); });
        ++slot;
      }
    }
    auto& wipe = panel.AddComponent<zolt::GameInitializer>();
    wipe.button = &zolt::DailyTextButton(panel, "wipe", {400, 100}, {-220, -60}, kTool, "debug_wipe");
    wipe.plantInitbutton =
        &zolt::DailyTextButton(panel, "wipe_plant", {400, 100}, {220, -60}, kTool, "debug_wipe_plant");
    zolt::DailyTextButton(panel, "wipe_inventory", {400, 100}, {-220, -170}, kTool, "debug_wipe_inventory")
        .onClick.AddListener([&wipe] { wipe.InitializeInventory(); });
    zolt::DailyTextButton(panel, "debug_off", {400, 100}, {220, -170}, kTool, "debug_off")
        .gameObject().AddComponent<zolt::TurnOffDebugMode>();
    // The fly-to check while the panel is open: A sends a square to be consumed at
    // the right-hand mark, S to stay there.
    engine::GameObject& from = zolt::ui::Box(panel, "transport_src", {80, 80}, {-330, -300});
    zolt::DailyPaint(from, kOff);
    engine::GameObject& to = zolt::ui::Box(panel, "transport_dst", {120, 120}, {0, -300});
    zolt::DailyPaint(to, kOff);
    auto& destination = to.AddComponent<UITransportDestination>();
    destination.SetId("debug_transport_test");
    auto& flights = panel.AddComponent<zolt::UITransporterTest>();
    flights.src = &from;
    flights.dst = &destination;
    flights.transportable = engine::Prefab("DebugTransportable", [](engine::GameObject& go) {
      engine::RectTransform::Ensure(go).SetSizeDelta({80, 80});
      zolt::DailyPaint(go, kOn);
      go.AddComponent<UITransportable>();
    });
    zolt::DailyTextButton(panel, "close", {200, 80}, {330, -410}, kTool, "debug_ok")
        .onClick.AddListener([&panel] { panel.SetActive(false); });
  };
}

}  // namespace app

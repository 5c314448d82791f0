/*
 * Builds two sets of debug tools, one for the home and one for game scenes. DebugWidgets loads the
 * access code, adds a scene extension to the services and returns the builder for the home's
 * popup, hidden corner and panel; the extension builds the in-game panel and read-outs when a
 * scene is made. Both follow one pattern: a tool component is added to the panel, given pointers
 * to the objects it works on, and called from a button's listener that holds a reference to it.
 * Panels, buttons, fields and switches come from the shared helpers at the top.
 */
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
#include "framework/ui/style/UiKit.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/screen/UIScreenInterruptController.h"
#include "home/screen/panels/HomeHeaderPanel.h"
#include "framework/ui/frame/UIPanel.h"
#include "skin_model/model/Equipment.h"
#include "skins/ui/TextFieldLook.h"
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

namespace style = zolt::style;
namespace color = zolt::style::color;

// The debug tools: plain secondary buttons and switches on dark panels.
constexpr engine::Color kPanel = color::kSurface;

// With raycast true the fill takes taps, as panels, switches and the hidden corner need; plain
// marks and read-outs leave it false.
engine::Image& Paint(engine::GameObject& go, engine::Color c, bool raycast = false) {
  return style::RoundedFill(go, c, style::radius::kSmall, raycast);
}

// The label comes from a key or from literal text: most calls pass a key such as "debug_ok" and no
// text, while the item buttons pass a null key and text such as "+1 reroll".
engine::Button& Tool(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size, const char* key,
                     const std::string& text = {}) {
  style::ButtonOptions opts;
  opts.key = key;
  opts.text = text;
  opts.font = style::Font::Caption;
  return *style::MakeButton(parent, name, pos, size, opts).button;
}

void BuildDebugPopup(engine::GameObject& go) {
  engine::RectTransform::Ensure(go).SetSizeDelta({860, 520});
  Paint(go, kPanel, true);
  style::Label(go, "title", {0, 170}, {800, 100}, style::Font::Heading, color::kText, "debug_code_title");
  auto& popup = go.AddComponent<zolt::DebugPopup>();
  engine::InputField& field = engine::InputField::Create(go, "code", {700, 110}, 52);
  zolt::ApplyTextFieldLook(field);
  engine::RectTransform::Ensure(field.gameObject()).SetAnchoredPosition({0, 20});
  // The entry is limited to the length of an access code, so nothing longer can be typed.
  field.SetCharacterLimit(static_cast<int>(zolt::DebugAccessCode::kLength));
  popup.inputField = &field;
  popup.okButton = &Tool(go, "ok", {0, -170}, {300, 120}, "debug_ok");
  popup.closeByBlocker = true;
}

// A closed panel under `parent` that its DebugCanvas opens; gone while debug mode is
// off, and hidden at once when it is switched off.
engine::GameObject& DebugPanel(engine::GameObject& parent, engine::Vec2 size, engine::Vec2 pos) {
  // The components sit on a stretched parent and not on the panel itself: the close buttons
  // deactivate the panel only, and the DebugCanvas must stay active to open it again.
  engine::GameObject& canvasGo = parent.AddChild("DebugCanvas");
  engine::RectTransform::Ensure(canvasGo).StretchToParent();
  auto& canvas = canvasGo.AddComponent<zolt::DebugCanvas>();
  canvasGo.AddComponent<zolt::DisableIfNotDebugMode>();
  engine::GameObject& panel = style::Box(canvasGo, "Panel", pos, size);
  Paint(panel, kPanel, true);
  canvas.debuggingPanel = &panel;
  // Callers get the panel, not the canvas object; what should stay when the panel closes but go
  // with debug mode belongs under panel.parent(), as the display test does.
  return panel;
}

engine::InputField& Field(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos) {
  engine::InputField& field = engine::InputField::Create(parent, name, size, 44);
  zolt::ApplyTextFieldLook(field);
  engine::RectTransform::Ensure(field.gameObject()).SetAnchoredPosition(pos);
  return field;
}

// An on/off switch, starting at `on`; its colour shows its state.
engine::Toggle& Switch(engine::GameObject& parent, const char* name, engine::Vec2 pos, const char* key, bool on) {
  engine::GameObject& go = style::Box(parent, name, pos, {300, 90});
  engine::Image& face = Paint(go, on ? color::kSuccess : color::kRaised, true);
  style::Label(go, "text", {0, 0}, {290, 80}, style::Font::Caption, color::kText, key);
  auto& toggle = go.AddComponent<engine::Toggle>();
  // Set before the listener is added and without notifying, since the face was already painted for
  // this state; from here on the listener alone keeps colour and state in step.
  toggle.SetIsOnWithoutNotify(on);
  toggle.onValueChanged.AddListener([&face](bool v) { face.SetColor(v ? color::kSuccess : color::kRaised); });
  return toggle;
}

// The first object of that name under `root`, at any depth.
engine::GameObject* FindDeep(engine::GameObject& root, const std::string& name) {
  // Depth first: a child and its whole subtree are searched before the next sibling, so a deep
  // match under the first child wins over a direct second child of the same name. The root's own
  // name is not tested, and null means no match.
  for (const auto& child : root.children()) {
    if (child->name() == name) return child.get();
    if (engine::GameObject* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}

void SkinButton(engine::GameObject& go) {
  engine::RectTransform::Ensure(go).SetSizeDelta({100, 100});
  Paint(go, color::kRaised, true);
  go.AddComponent<engine::Button>();
  // The child must carry the name DebugSelectSkin declares. At 88 inside a button of 100 it leaves
  // a rim of 6 on each side.
  engine::GameObject& thumbnail = style::Box(go, zolt::DebugSelectSkin::kThumbnailChild, {0, 0}, {88, 88});
  Paint(thumbnail, {1, 1, 1, 1});
}

// The read-outs of the dealing, the board and the default score: a canvas of their
// own, shown and hidden from the panel.
zolt::GamePlayDebugCanvas& Readouts(zolt::GameSceneContext& c, const zolt::Equipment* equipment) {
  // The services may be missing; the high scores are then passed as null and the rest is still
  // built.
  zolt::NormalGameServices* services = zolt::NormalGameServices::Current();
  engine::GameObject& go = style::Box(*c.hud, "DebugReadouts", {0, -760}, {1000, 330});
  Paint(go, {0, 0, 0, 0.55f});
  auto& blocks = go.AddComponent<zolt::BlockOnBoard>();
  // The three texts stack without overlap on a plate reaching from -165 to 165: this one covers
  // 110 to 160, the default score -20 to 110, and the factory data -160 to -30.
  blocks.text = &style::Label(go, "blocks", {0, 135}, {960, 50}, style::Font::Caption, color::kText);
  blocks.blockManager = c.blocks;
  auto& scores = go.AddComponent<zolt::DefaultScoreData>();
  scores.text = &style::Label(go, "default_score", {0, 45}, {960, 130}, style::Font::Caption, color::kText);
  scores.scoreController = c.score;
  scores.highScoreManager = services ? services->highScores.get() : nullptr;
  engine::Engine* e = engine::Engine::Current();
  // The average is a callback, so it is worked out when asked for and not frozen at build time.
  // Without a StatisticsHost it stays unset.
  if (auto* statistics = e ? e->PersistentScene().FindComponent<StatisticsHost>() : nullptr)
    scores.defaultScoreAverage = [statistics] { return statistics->statistics.DefaultScoreAverage(); };
  auto& factory = go.AddComponent<zolt::debugtools::ShapeFactoryPullData>();
  factory.text = &style::Label(go, "factory", {0, -95}, {960, 130}, style::Font::Caption, color::kText);
  factory.equipment = equipment;
  auto& canvas = go.AddComponent<zolt::GamePlayDebugCanvas>();
  canvas.equipment = equipment;
  // Starts hidden; the panel's read-outs button calls Toggle on the returned canvas.
  go.SetActive(false);
  return canvas;
}

// The debug tools of every game scene while debug mode is on: presets, score,
// a forced game over, the skin picker, the read-outs and the UI switches.
class DebugGameSceneExtension : public zolt::IGameSceneExtension {
 public:
  explicit DebugGameSceneExtension(zolt::TestingPresetLoader::Config presets) : presets_(std::move(presets)) {}

  void Build(zolt::GameSceneContext& c) override {
    // Debug mode is read once, while the scene is being built: switching it on later brings these
    // tools only with the next scene built.
    if (!c.hud || !zolt::DebugModeSettings::IsDebugMode()) return;
    zolt::NormalGameServices* services = zolt::NormalGameServices::Current();
    engine::Engine* e = engine::Engine::Current();
    auto* skins = e ? e->PersistentScene().FindComponent<zolt::SkinSystemBoot>() : nullptr;
    const zolt::Equipment* equipment = services ? services->equipment : nullptr;
    // Built before the panel, because the listener of its read-outs button captures this
    // reference.
    zolt::GamePlayDebugCanvas& readouts = Readouts(c, equipment);

    engine::GameObject& panel = DebugPanel(*c.hud, {1000, 1150}, {0, 150});
    engine::InputField& serial = Field(panel, "serial", {500, 100}, {-200, 480});
    // The presets are passed without a move: the extension serves one scene after another and must
    // keep its configuration for the next.
    auto& loader = panel.AddComponent<zolt::TestingPresetLoader>(presets_);
    loader.inputField = &serial;
    loader.gameBoardObject = c.board;
    loader.blockManager = c.blocks;
    loader.shapeObjectPanel = c.tray;
    if (c.scene) loader.progressMonitor = c.scene->FindComponent<zolt::ProgressMonitor>();
    // A click handler cannot wait for the load to end, so the result is let go with Forget.
    Tool(panel, "load", {260, 480}, {340, 100}, "debug_preset_load")
        .onClick.AddListener([&loader] { loader.LoadPreset().Forget(); });

    auto& score = panel.AddComponent<zolt::GetScore>();
    score.scoreController = c.score;
    Tool(panel, "score", {-230, 350}, {400, 100}, "debug_score")
        .onClick.AddListener([&score] { score.GainScore(100); });
    Tool(panel, "readouts", {230, 350}, {400, 100}, "debug_readouts")
        .onClick.AddListener([&readouts] { readouts.Toggle(); });

    auto& over = panel.AddComponent<zolt::GameOverWithScore>();
    // Fields and button share one row of a panel reaching from -500 to 500: score -470 to -220,
    // level -210 to -30, blocks -10 to 170, button 190 to 470. Widening one means moving its
    // neighbours.
    over.inputField = &Field(panel, "over_score", {250, 100}, {-345, 220});
    over.levelInputField = &Field(panel, "over_level", {180, 100}, {-120, 220});
    over.blockClearedInputField = &Field(panel, "over_blocks", {180, 100}, {80, 220});
    over.scoreController = c.score;
    over.environment = c.environment;
    Tool(panel, "game_over", {330, 220}, {280, 100}, "debug_game_over")
        .onClick.AddListener([&over] { over.Over(); });

    // Without a SkinSystemBoot on the persistent scene there is no table to pick from, so the row
    // is left out.
    if (skins) {
      engine::GameObject& row = style::Box(panel, "skins", {0, 90}, {960, 110});
      auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
      // Eight buttons of 100 with this spacing take 8 * 100 + 7 * 12 = 884 of the row's 960; nine
      // would need 996.
      layout.spacing = 12;
      layout.childAlignment = engine::TextAnchor::MiddleCenter;
      auto& picker = panel.AddComponent<zolt::DebugSelectSkin>();
      picker.skinInfoTable = &skins->Table();
      picker.equipment = &skins->GetEquipment();
      picker.skinButtonPrefab = engine::Prefab("DebugSkinButton", SkinButton);
      // The picker sits on the panel, but its buttons go into the row, whose layout group arranges
      // them.
      picker.contents = &row;
    }

    auto& toggles = panel.AddComponent<zolt::ConfigToggles>();
    zolt::InGameConfig* config = services ? services->config : nullptr;
    toggles.inGameConfig = config;
    // The first two switches start from the configuration, or off when there is none; the other
    // four start on.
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
      // Kept for a second listener on this switch: itemPanelObject takes a single object, the
      // reroll button, so the rotation button has to be shown and hidden separately.
      engine::Toggle* item = toggles.item.get();
      c.playLoader->AddSetup([&toggles, hud, root, item](zolt::GameEnvironment&) {
        // A part this scene does not have gives null, which is stored as it is. The surprise
        // rewards are searched from the scene's root, the other parts from the HUD.
        toggles.coinUiObject = FindDeep(*hud, "CoinCounter");
        toggles.itemPanelObject = FindDeep(*hud, "RerollButton");
        toggles.backButtonObject = FindDeep(*hud, zolt::PauseMenuSceneExtension::kPauseButtonName);
        toggles.surpriseObject = FindDeep(*root, "SurpriseRewards");
        // The two item buttons stand for one panel here.
        if (engine::GameObject* rotation = FindDeep(*hud, "RotationButton"))
          item->onValueChanged.AddListener([rotation](bool on) { rotation->SetActive(on); });
      });
    }

    Tool(panel, "close", {380, -500}, {200, 80}, "debug_ok")
        .onClick.AddListener([&panel] { panel.SetActive(false); });
  }

 private:
  zolt::TestingPresetLoader::Config presets_;
};

}  // namespace

// Work meant for once per run is done right away, and the rest is left to the returned builder.
// The extension is added here for that reason: inside the lambda, each home built would add
// another one, and game scenes would get their tools twice.
zolt::HomeScreen::WidgetBuilder DebugWidgets(engine::Engine& /*engine*/, zolt::NormalGameServices& services) {
  // Loaded once and shared: the builder keeps one reference, and the popup controller of each home
  // built takes another.
  auto code = std::make_shared<const zolt::DebugAccessCode>(
      zolt::DebugAccessCode::Load(engine::ContentLoader::LoadJson(zolt::DebugAccessCode::kContentFile)));

  zolt::TestingPresetLoader::Config presets;
  // The address is the content folder as a file URL plus "/v1/", so it ends in
  // "testingpresets/v1/". Because it is a file address, allowFile has to be set below.
  presets.address = platform::FileUrl(engine::ContentLoader::FullPath("testingpresets")) + "/v1/";
  // The same cache folder the daily challenge uses.
  presets.download.cacheDir = (std::filesystem::path(engine::Application::persistentDataPath()) / "bundles").string();
  presets.download.allowFile = true;
  services.sceneExtensions.push_back(std::make_unique<DebugGameSceneExtension>(std::move(presets)));

  // The builder keeps a bare pointer, so the services must outlive it.
  zolt::NormalGameServices* s = &services;
  return [code, s](zolt::HomeScreen& home) {
    home.AddPopup(zolt::DebugPopup::kPopupId, engine::Prefab("DebugPopup", BuildDebugPopup));
    engine::GameObject& widgets = home.WidgetRoot();
    Korvi::Currency::CurrencyAssets* currencies = s->currencies.get();

    // The gesture's control: the home's top left corner, unmarked. It sits on the
    // header, which covers the top of every screen and would take the taps.
    UIPanel* header = home.Frame().GetPanel(zolt::HomeHeaderPanel::kId);
    // Both boxes span -540 to -380 across; only the height differs, as it is measured from the
    // header in one case and from the widget root in the other.
    engine::GameObject& corner = header ? style::Box(header->gameObject(), "debug_corner", {-460, 40}, {160, 160})
                                        : style::Box(widgets, "debug_corner", {-460, 880}, {160, 160});
    // Fully transparent, yet it takes taps: the button added below depends on this fill to be hit.
    Paint(corner, {0, 0, 0, 0}, true);
    auto& controller = corner.AddComponent<zolt::DebugPopupController>();
    controller.button = &corner.AddComponent<engine::Button>();
    controller.accessCode = code;

    // Gone by itself while debug mode is off; stopped when it is switched off.
    engine::GameObject& simulatorGo = widgets.AddChild("GameOverSimulator");
    auto& simulator = simulatorGo.AddComponent<zolt::GameOverSimulator>();
    simulatorGo.AddComponent<zolt::DisableIfNotDebugMode>();
    simulator.rankManager = s->rank.get();
    // Without currencies the simulator gets neither manager nor coin, and the panel further down
    // has no coins button.
    if (currencies) {
      simulator.currencyManager = &currencies->Manager();
      simulator.coin = currencies->Find("coin");
    }
    simulator.uiFrame = &home.Frame();
    // Points at an event owned by this home's interrupt controller, so it is valid only as long as
    // this home.
    simulator.interruptingDone = &home.Interrupts().OnInterruptingDone;

    engine::GameObject& panel = DebugPanel(widgets, {900, 960}, {0, 100});
    // The second-screen check: the main view's camera stays on the window, a camera
    // of its own goes to the second display.
    engine::GameObject& displays = panel.parent()->AddChild("DisplayTest");
    auto& displayTest = displays.AddComponent<zolt::DisplayTest>();
    displayTest.camera1 = engine::Camera::main();
    engine::Camera& second = displays.AddChild("Camera2").AddComponent<engine::Camera>();
    // Displays count from 0, so 1 is the second one.
    second.targetDisplay = 1;
    displayTest.camera2 = &second;
    engine::InputField& date = Field(panel, "date", {460, 100}, {-190, 400});
    auto& overrider = panel.AddComponent<zolt::TodayOverrider>();
    overrider.inputField = &date;
    Tool(panel, "set_date", {230, 400}, {320, 100}, "debug_set_date")
        .onClick.AddListener([&overrider] { overrider.Override(); });
    if (currencies) {
      auto& gainer = panel.AddComponent<zolt::CurrencyGainer>();
      gainer.currencyManager = &currencies->Manager();
      gainer.currencyType = &currencies->Get("coin");
      Tool(panel, "coins", {0, 280}, {400, 100}, "debug_coins")
          .onClick.AddListener([&gainer] { gainer.Gain(); });
    }
    // One of an in-game item per click: two rows of two, wide enough for the names.
    if (s->inventory && s->items) {
      int slot = 0;
      for (const char* name : {"reroll", "rotation", "splash", "push"}) {
        Korvi::ItemSystem::SimpleItem* item = s->items->Find(name);
        // An item missing from the catalogue is passed over without using up a slot, so the later
        // buttons move up and leave no gap.
        if (!item) continue;
        const std::string id = std::string("item_") + name;
        // Slots 0 to 3 land at (-220, 160), (220, 160), (-220, 50) and (220, 50). If "rotation" is
        // missing, "splash" takes slot 1 at the top right.
        const engine::Vec2 pos{slot % 2 == 0 ? -220.0f : 220.0f, slot < 2 ? 160.0f : 50.0f};
        engine::Button& button = Tool(panel, id.c_str(), pos, {400, 100}, nullptr, std::string("+1 ") + name);
        
        auto& grant = button.gameObject().AddComponent<zolt::GetItem>();
        grant.inventory = s->inventory.get();
        grant.item = item;
        button.onClick.AddListener([&grant] { grant.Obtain(); });
        ++slot;
      }
    }
    // Two of the wipe buttons are handed to the component itself; only the inventory one gets its
    // listener here.
    auto& wipe = panel.AddComponent<zolt::GameInitializer>();
    wipe.button = &Tool(panel, "wipe", {-220, -60}, {400, 100}, "debug_wipe");
    wipe.plantInitbutton =
        &Tool(panel, "wipe_plant", {220, -60}, {400, 100}, "debug_wipe_plant");
    Tool(panel, "wipe_inventory", {-220, -170}, {400, 100}, "debug_wipe_inventory")
        .onClick.AddListener([&wipe] { wipe.InitializeInventory(); });
    // No listener is added here: the component placed on the button's own object is what the
    // button is for.
    Tool(panel, "debug_off", {220, -170}, {400, 100}, "debug_off")
        .gameObject().AddComponent<zolt::TurnOffDebugMode>();
    // The fly-to check while the panel is open: A sends a square to be consumed at
    // the right-hand mark, S to stay there.
    engine::GameObject& from = style::Box(panel, "transport_src", {-330, -300}, {80, 80});
    Paint(from, color::kRaised);
    engine::GameObject& to = style::Box(panel, "transport_dst", {0, -300}, {120, 120});
    Paint(to, color::kRaised);
    auto& destination = to.AddComponent<UITransportDestination>();
    destination.SetId("debug_transport_test");
    auto& flights = panel.AddComponent<zolt::UITransporterTest>();
    flights.src = &from;
    flights.dst = &destination;
    // Each flying square is made from this prefab and needs the UITransportable added at its end;
    // its size of 80 matches the source mark.
    flights.transportable = engine::Prefab("DebugTransportable", [](engine::GameObject& go) {
      engine::RectTransform::Ensure(go).SetSizeDelta({80, 80});
      Paint(go, color::kSuccess);
      go.AddComponent<UITransportable>();
    });
    // Hides the panel but not its parent, so it can be opened again. At -450 to -370 the button
    // stays inside the panel's lower edge at -480.
    Tool(panel, "close", {330, -410}, {200, 80}, "debug_ok")
        .onClick.AddListener([&panel] { panel.SetActive(false); });
  };
}

}  // namespace app

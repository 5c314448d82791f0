#include "app/DebugSetup.h"

#include <filesystem>
#include <memory>
#include <string>

#include "core/placing/ProgressMonitor.h"
#include "core/records/DebugModeSettings.h"
#include "core/scene/GameSceneExtension.h"
#include "core/scene/NormalGameServices.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "features/ui/UiParts.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/dailybonus/DailyPopupTemplates.h"
#include "platform/download/Downloader.h"
#include "shell/debug/CurrencyGainer.h"
#include "shell/debug/DebugAccessCode.h"
#include "shell/debug/DebugCanvas.h"
#include "shell/debug/DebugPopup.h"
#include "shell/debug/DebugPopupController.h"
#include "shell/debug/GameInitializer.h"
#include "shell/debug/TestingPresetLoader.h"
#include "shell/debug/TodayOverrider.h"
#include "shell/debug/TurnOffDebugMode.h"

namespace app {

namespace {

constexpr engine::Color kPanel{0.10f, 0.10f, 0.14f, 0.92f};
constexpr engine::Color kTool{0.55f, 0.22f, 0.30f, 1};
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

// A closed panel under `parent` that its DebugCanvas opens; gone while debug mode is off.
engine::GameObject& DebugPanel(engine::GameObject& parent, engine::Vec2 size, engine::Vec2 pos) {
  engine::GameObject& canvasGo = parent.AddChild("DebugCanvas");
  engine::RectTransform::Ensure(canvasGo).StretchToParent();
  auto& canvas = canvasGo.AddComponent<zolt::DebugCanvas>();
  engine::GameObject& panel = zolt::ui::Box(canvasGo, "Panel", size, pos);
  zolt::DailyPaint(panel, kPanel, true);
  canvas.debuggingPanel = &panel;
  return panel;
}

// The testing presets and a score grant in every game scene while debug mode is on.
class DebugGameSceneExtension : public zolt::IGameSceneExtension {
 public:
  explicit DebugGameSceneExtension(zolt::TestingPresetLoader::Config presets) : presets_(std::move(presets)) {}

  void Build(zolt::GameSceneContext& c) override {
    if (!c.hud || !zolt::DebugModeSettings::IsDebugMode()) return;
    engine::GameObject& panel = DebugPanel(*c.hud, {900, 400}, {0, 300});
    engine::InputField& serial = engine::InputField::Create(panel, "serial", {500, 100}, 44);
    engine::RectTransform::Ensure(serial.gameObject()).SetAnchoredPosition({-170, 100});
    auto& loader = panel.AddComponent<zolt::TestingPresetLoader>(presets_);
    loader.inputField = &serial;
    loader.gameBoardObject = c.board;
    loader.blockManager = c.blocks;
    loader.shapeObjectPanel = c.tray;
    if (c.scene) loader.progressMonitor = c.scene->FindComponent<zolt::ProgressMonitor>();
    zolt::DailyTextButton(panel, "load", {300, 100}, {270, 100}, kTool, "debug_preset_load")
        .onClick.AddListener([&loader] { loader.LoadPreset().Forget(); });
    auto& score = panel.AddComponent<zolt::GetScore>();
    score.scoreController = c.score;
    zolt::DailyTextButton(panel, "score", {400, 100}, {0, -80}, kTool, "debug_score")
        .onClick.AddListener([&score] { score.GainScore(100); });
    zolt::DailyTextButton(panel, "close", {200, 80}, {330, -150}, kTool, "debug_ok")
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

  Korvi::Currency::CurrencyAssets* currencies = services.currencies.get();
  return [code, currencies](zolt::HomeScreen& home) {
    home.AddPopup(zolt::DebugPopup::kPopupId, engine::Prefab("DebugPopup", BuildDebugPopup));
    engine::GameObject& widgets = home.WidgetRoot();

    // The gesture's control: the home's top left corner, unmarked.
    engine::GameObject& corner = zolt::ui::Box(widgets, "debug_corner", {160, 160}, {-460, 880});
    zolt::DailyPaint(corner, {0, 0, 0, 0}, true);
    auto& controller = corner.AddComponent<zolt::DebugPopupController>();
    controller.button = &corner.AddComponent<engine::Button>();
    controller.accessCode = code;

    engine::GameObject& panel = DebugPanel(widgets, {900, 760}, {0, 100});
    engine::InputField& date = engine::InputField::Create(panel, "date", {460, 100}, 44);
    engine::RectTransform::Ensure(date.gameObject()).SetAnchoredPosition({-190, 260});
    auto& overrider = panel.AddComponent<zolt::TodayOverrider>();
    overrider.inputField = &date;
    zolt::DailyTextButton(panel, "set_date", {320, 100}, {230, 260}, kTool, "debug_set_date")
        .onClick.AddListener([&overrider] { overrider.Override(); });
    if (currencies) {
      auto& gainer = panel.AddComponent<zolt::CurrencyGainer>();
      gainer.currencyManager = &currencies->Manager();
      gainer.currencyType = &currencies->Get("coin");
      zolt::DailyTextButton(panel, "coins", {400, 100}, {0, 110}, kTool, "debug_coins")
          .onClick.AddListener([&gainer] { gainer.Gain(); });
    }
    auto& wipe = panel.AddComponent<zolt::GameInitializer>();
    wipe.button = &zolt::DailyTextButton(panel, "wipe", {400, 100}, {0, -40}, kTool, "debug_wipe");
    zolt::DailyTextButton(panel, "debug_off", {400, 100}, {0, -190}, kTool, "debug_off")
        .gameObject().AddComponent<zolt::TurnOffDebugMode>();
    zolt::DailyTextButton(panel, "close", {200, 80}, {330, -320}, kTool, "debug_ok")
        .onClick.AddListener([&panel] { panel.SetActive(false); });
  };
}

}  // namespace app

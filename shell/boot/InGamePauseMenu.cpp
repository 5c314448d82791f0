#include "shell/boot/InGamePauseMenu.h"

#include "core/environment/GameEnvironment.h"
#include "core/environment/GamePlacementStack.h"
#include "core/gameflow/GameLoader.h"
#include "core/gameflow/GameOverHandler.h"
#include "core/gameflow/GameSaver.h"
#include "core/gameflow/InGameQuitController.h"
#include "core/records/InGameConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/frame/UIFrame.h"
#include "shell_base/ads/AdsManager.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

using Placement = GamePlacementStack::Placement;

void InGamePauseMenu::OpenImpl(const UIPropertiesPtr&) {
  GamePlacementStack::Push(Placement::PAUSE);
  _pushed = true;
}

void InGamePauseMenu::CloseImpl() {
  // After CloseGame the entry is already gone.
  if (!_pushed) return;
  _pushed = false;
  GamePlacementStack::Pop();
}

void InGamePauseMenu::Continue() {
  if (UIFrame* frame = GetUIFrame()) frame->ClosePopup(this);
}

void InGamePauseMenu::CloseGame() {
  if (!_pushed) return;
  _pushed = false;
  GamePlacementStack::Pop();
}

void InGamePauseMenu::LeaveGame() {
  if (!IsOpened() || !_pushed) return;
  CloseGame();
  // Saved the way the game saves itself (not during the tutorial), before the
  // game side asks to go home.
  if (engine::Scene* scene = gameObject().scene())
    if (auto* saver = scene->FindComponent<GameSaver>()) saver->TrySave();
  InGameQuitController::Instance().ReturnToHome();
}

engine::Task<> InGamePauseMenu::RestartGame() {
  if (_restarting || !IsOpened()) co_return;
  co_await engine::BindTo(LifetimeToken());
  _restarting = true;
  // Whatever the ad answers, the restart goes on.
  if (_parts.inGameConfig && _parts.inGameConfig->AdsEnabled() && _parts.adsManager)
    (void)co_await _parts.adsManager->ShowInterstitial(_parts.restartAdsPlacement);
  GameEnvironment* env = GameEnvironment::Get(*this);
  if (env && env->Has<GameOverHandler>()) env->Get<GameOverHandler>().HandleRestartOver();
  Continue();
  _restarting = false;
  if (env && env->Has<GameLoader>()) co_await env->Get<GameLoader>().RestartFromPause();
}

namespace {

engine::Text& Label(engine::GameObject& parent, const char* key, engine::Vec2 size, float fontSize,
                    engine::Color color) {
  auto& go = parent.AddChild("label");
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetSizeDelta(size);
  auto& text = go.AddComponent<engine::Text>();
  text.SetFontSize(fontSize);
  text.SetColor(color);
  go.AddComponent<engine::LocalizedText>().Set(key);
  return text;
}

engine::Button& Button(engine::GameObject& parent, const char* name, const char* key, float y, engine::Color color) {
  auto& go = parent.AddChild(name);
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetSizeDelta({620, 150});
  rt.SetAnchoredPosition({0, y});
  go.AddComponent<engine::Image>().SetColor(color);
  Label(go, key, {600, 150}, 56, engine::Color::White());
  return go.AddComponent<engine::Button>();
}

}  // namespace

engine::Prefab InGamePauseMenu::DefaultTemplate(Parts parts) {
  return engine::Prefab("PauseMenu", [parts](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({820, 900});
    go.AddComponent<engine::Image>().SetColor({0.96f, 0.96f, 0.98f, 1});
    auto& title = go.AddChild("title");
    auto& titleRect = engine::RectTransform::Ensure(title);
    titleRect.SetSizeDelta({780, 140});
    titleRect.SetAnchoredPosition({0, 320});
    Label(title, "pause_title", {780, 140}, 80, {0.15f, 0.15f, 0.2f, 1});
    engine::Button& resume = Button(go, "continue_button", "pause_continue", 120, {0.25f, 0.72f, 0.38f, 1});
    engine::Button& restart = Button(go, "restart_button", "pause_restart", -70, {0.24f, 0.48f, 0.9f, 1});
    engine::Button& home = Button(go, "home_button", "pause_home", -260, {0.4f, 0.42f, 0.5f, 1});
    auto& menu = go.AddComponent<InGamePauseMenu>();
    menu.SetParts(parts);
    // The buttons live and die with the menu: their listeners need no removal.
    resume.onClick.AddListener([&menu] { menu.Continue(); });
    resume.gameObject().AddComponent<BackButton>();
    restart.onClick.AddListener([&menu] { menu.RestartGame().Forget(); });
    home.onClick.AddListener([&menu] { menu.LeaveGame(); });
  });
}

}  // namespace zolt

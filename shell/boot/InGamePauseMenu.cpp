/*
 * Keeps one PAUSE entry on the placement stack while the menu is open and carries out its three
 * buttons. _pushed pairs the push with a single pop: CloseImpl takes the entry off after Continue
 * or a restart, CloseGame does so on the way home. A restart may first wait for an ad, then closes
 * the menu and has the loader start the game again.
 */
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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/ui/ItemIcons.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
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
  // Without this check a second call would pop the entry beneath PAUSE.
  if (!_pushed) return;
  _pushed = false;
  GamePlacementStack::Pop();
}

void InGamePauseMenu::LeaveGame() {
  // CloseGame clears _pushed without closing the menu, so a second click on home stops here and
  // the way home is asked for once.
  if (!IsOpened() || !_pushed) return;
  CloseGame();
  // Saved the way the game saves itself (not during the tutorial), before the
  // game side asks to go home.
  if (engine::Scene* scene = gameObject().scene())
    if (auto* saver = scene->FindComponent<GameSaver>()) saver->TrySave();
  InGameQuitController::Instance().ReturnToHome();
}

engine::Task<> InGamePauseMenu::RestartGame() {
  // While the ad is awaited the menu is still open; a second click then finds _restarting true and
  // ends here, so one restart shows one ad.
  if (_restarting || !IsOpened()) co_return;
  // Ties the rest of the coroutine to the menu's lifetime, as the steps after the ad use its
  // members.
  co_await engine::BindTo(LifetimeToken());
  _restarting = true;
  // Whatever the ad answers, the restart goes on.
  if (_parts.inGameConfig && _parts.inGameConfig->AdsEnabled() && _parts.adsManager)
    (void)co_await _parts.adsManager->ShowInterstitial(_parts.restartAdsPlacement);
  GameEnvironment* env = GameEnvironment::Get(*this);
  // Ends the old game before RestartFromPause begins the new one; an environment without the
  // handler skips this step.
  if (env && env->Has<GameOverHandler>()) env->Get<GameOverHandler>().HandleRestartOver();
  Continue();
  _restarting = false;
  if (env && env->Has<GameLoader>()) co_await env->Get<GameLoader>().RestartFromPause();
}

namespace {

style::StyledButton Button(engine::GameObject& parent, const char* name, const char* key, const char* icon, float y,
                           style::ButtonKind kind) {
  style::ButtonOptions opts;
  opts.kind = kind;
  opts.key = key;
  opts.icon = icon;
  opts.font = style::Font::Heading;
  return style::MakeButton(parent, name, {0, y}, {620, 140}, opts);
}

}  // namespace

engine::Prefab InGamePauseMenu::DefaultTemplate(Parts parts) {
  // The lambda keeps its own copy of parts, because it can run after DefaultTemplate has returned;
  // the objects that parts points to must still exist then.
  return engine::Prefab("PauseMenu", [parts](engine::GameObject& go) {
    style::PopupFrame(go, {780, 820}, "pause_title");
    engine::Button& resume =
        *Button(go, "continue_button", "pause_continue", style::icon::kPlay, 110, style::ButtonKind::Primary).button;
    style::StyledButton again =
        Button(go, "restart_button", "pause_restart", style::icon::kBack, -60, style::ButtonKind::Secondary);
    // The turning arrows of a new deal say "again" better than a way back.
    again.icon->SetSprite(ItemIcons::ForItem("reroll"));
    engine::Button& restart = *again.button;
    engine::Button& home =
        *Button(go, "home_button", "pause_home", style::icon::kHome, -230, style::ButtonKind::Secondary).button;
    auto& menu = go.AddComponent<InGamePauseMenu>();
    menu.SetParts(parts);
    // The buttons live and die with the menu: their listeners need no removal.
    resume.onClick.AddListener([&menu] { menu.Continue(); });
    resume.gameObject().AddComponent<BackButton>();
    // The click handler cannot await, so the task is let go and runs on by itself.
    restart.onClick.AddListener([&menu] { menu.RestartGame().Forget(); });
    home.onClick.AddListener([&menu] { menu.LeaveGame(); });
  });
}

}  // namespace zolt

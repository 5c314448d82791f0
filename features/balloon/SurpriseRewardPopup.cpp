#include "features/balloon/SurpriseRewardPopup.h"

#include <any>
#include <string>

#include "core/environment/GamePlacementStack.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/ui/UiParts.h"
#include "framework/economy/items/IInventory.h"
#include "framework/economy/items/SimpleItem.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/UserActivityActionId.h"
#include "shell_base/analytics/UserActivityEventLogger.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"

namespace zolt {

namespace {
using ui::Box;
using ui::Label;
using Placement = GamePlacementStack::Placement;

}  // namespace

void SurpriseRewardPopup::Start() {
  if (_bound || !_parts.closeButton) return;
  _bound = true;
  _parts.closeButton->onClick.AddListener([this] { CloseSelf(); });
}

void SurpriseRewardPopup::OpenImpl(const UIPropertiesPtr& properties) {
  _pushedAt = GamePlacementStack::Depth();
  GamePlacementStack::Push(Placement::PAUSE);
  _paid = false;
  Result()->Set(kGet, 0);
  _currentReward.reset();
  if (properties) {
    const std::any value = properties->Get(kReward);
    if (const auto* reward = std::any_cast<SurpriseReward>(&value)) _currentReward = *reward;
  }
  if (_currentReward) {
    if (_parts.rewardImage)
      _parts.rewardImage->SetSprite(std::const_pointer_cast<engine::Sprite>(_currentReward->simpleItemReward.sprite));
    if (_parts.rewardCount)
      _parts.rewardCount->SetText("\u00d7" + std::to_string(_currentReward->simpleItemReward.amount));
    if (_parts.getButton)
      _parts.getButton->Activate(&_currentReward->rewardAdsPlacement, [this] { Success(); });
  }
  UserActivityEventLogger::LogActivity(UserActivityActionId::OPEN_BONUS_BOX, 0);
}

void SurpriseRewardPopup::Success() {
  // Once per open, and never after the popup was closed under a pending ad.
  if (_paid || !IsOpened() || !_currentReward) return;
  _paid = true;
  Result()->Set(kGet, 1);
  const auto& r = _currentReward->simpleItemReward;
  if (_parts.inventory && r.item) _parts.inventory->Obtain(*r.item, r.amount, _currentReward->actionId);
  CloseSelf();
}

void SurpriseRewardPopup::CloseImpl() {
  if (_parts.getButton) _parts.getButton->Deactivate();
  // Only the entry this popup pushed: the game-over rescues may have pushed theirs
  // over it while it was open.
  if (_pushedAt) GamePlacementStack::Remove(*_pushedAt, Placement::PAUSE);
  _pushedAt.reset();
  UserActivityEventLogger::LogActivity(UserActivityActionId::CLOSE_BONUS_BOX, 0);
}

engine::Prefab SurpriseRewardPopup::DefaultTemplate(AdsManager* adsManager, Korvi::ItemSystem::IInventory* inventory) {
  return engine::Prefab("SurpriseRewardPopup", [adsManager, inventory](engine::GameObject& go) {
    const engine::Color ink(0.15f, 0.15f, 0.2f);
    engine::RectTransform::Ensure(go).SetSizeDelta({860, 980});
    go.AddComponent<engine::Image>().SetColor(engine::Color(0.96f, 0.96f, 0.98f));

    Label(go, "title", {800, 120}, {0, 380}, 68, ink, "surprise_reward_title");
    engine::GameObject& imageGo = Box(go, "reward_image", {250, 250}, {0, 150});
    auto& image = imageGo.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    engine::Text& count = Label(go, "reward_count", {400, 100}, {0, -40}, 72, ink);

    engine::GameObject& get = Box(go, "get_button", {600, 150}, {0, -220});
    get.AddComponent<engine::Image>().SetColor(engine::Color(0.25f, 0.7f, 0.35f));
    auto& getClick = get.AddComponent<engine::Button>();
    engine::GameObject& content = Box(get, "content", {600, 150}, {0, 0});
    Label(content, "label", {580, 150}, {0, 0}, 52, engine::Color::White(), "surprise_reward_get");
    engine::GameObject& waiting = Box(get, "waiting", {600, 150}, {0, 0});
    Label(waiting, "label", {580, 150}, {0, 0}, 40, engine::Color::White(), "surprise_reward_ad_waiting");
    waiting.SetActive(false);
    auto& adButton = get.AddComponent<RewardedAdButton>();
    adButton.SetParts(adsManager, &waiting, &content, &getClick);
    get.AddComponent<RewardedAdsViewEventLogger>();

    engine::GameObject& close = Box(go, "close_button", {400, 110}, {0, -390});
    close.AddComponent<engine::Image>().SetColor(engine::Color(0.75f, 0.75f, 0.8f));
    auto& closeClick = close.AddComponent<engine::Button>();
    Label(close, "label", {380, 110}, {0, 0}, 44, ink, "surprise_reward_close");

    Parts p;
    p.rewardImage = &image;
    p.rewardCount = &count;
    p.getButton = &adButton;
    p.closeButton = &closeClick;
    p.inventory = inventory;
    go.AddComponent<SurpriseRewardPopup>().SetParts(p);
  });
}

}  // namespace zolt

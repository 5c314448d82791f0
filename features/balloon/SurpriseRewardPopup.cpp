/*
 * Runs one opening of the popup from shown reward to payout. OpenImpl clears the state of the last
 * opening, reads the reward and gives the ad button Success as its callback; Success pays and
 * closes, and CloseImpl takes back what OpenImpl set up. The result starts at 0 and turns to 1
 * only in Success, so closing by the button leaves 0.
 */
#include "features/balloon/SurpriseRewardPopup.h"

#include <any>
#include <string>

#include "core/environment/GamePlacementStack.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/ui/OfferButton.h"
#include "framework/ui/style/UiKit.h"
#include "framework/economy/items/IInventory.h"
#include "framework/economy/items/SimpleItem.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/UserActivityActionId.h"
#include "shell_base/analytics/UserActivityEventLogger.h"

namespace zolt {

namespace {
using Placement = GamePlacementStack::Placement;

}  // namespace

void SurpriseRewardPopup::Start() {
  // However often this runs, the button gets one listener. Without a close button _bound stays
  // false, so a later call can still bind once SetParts has supplied one.
  if (_bound || !_parts.closeButton) return;
  _bound = true;
  _parts.closeButton->onClick.AddListener([this] { CloseSelf(); });
}

void SurpriseRewardPopup::OpenImpl(const UIPropertiesPtr& properties) {
  // Must be read before the push: this is the position that CloseImpl later hands to Remove for
  // the entry pushed next.
  _pushedAt = GamePlacementStack::Depth();
  GamePlacementStack::Push(Placement::PAUSE);
  _paid = false;
  Result()->Set(kGet, 0);
  _currentReward.reset();
  if (properties) {
    const std::any value = properties->Get(kReward);
    // The pointer form of any_cast gives null for another type instead of throwing, which leaves
    // the popup without a reward. The hit is copied because it points into the local value.
    if (const auto* reward = std::any_cast<SurpriseReward>(&value)) _currentReward = *reward;
  }
  if (_currentReward) {
    if (_parts.rewardImage)
      _parts.rewardImage->SetSprite(std::const_pointer_cast<engine::Sprite>(_currentReward->simpleItemReward.sprite));
    if (_parts.rewardCount)
      _parts.rewardCount->SetText("\u00d7" + std::to_string(_currentReward->simpleItemReward.amount));
    // The placement pointer leads into _currentReward. CloseImpl leaves that set, so the pointer
    // holds until the next opening resets it.
    if (_parts.getButton)
      _parts.getButton->Activate(&_currentReward->rewardAdsPlacement, [this] { Success(); });
  }
  UserActivityEventLogger::LogActivity(UserActivityActionId::OPEN_BONUS_BOX, 0);
}

void SurpriseRewardPopup::Success() {
  // Once per open, and never after the popup was closed under a pending ad.
  if (_paid || !IsOpened() || !_currentReward) return;
  // Set before the payout, so a second call arriving during Obtain or CloseSelf stops at the check
  // above.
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
  // Emptied so that a second close without an opening in between removes nothing from the stack.
  _pushedAt.reset();
  UserActivityEventLogger::LogActivity(UserActivityActionId::CLOSE_BONUS_BOX, 0);
}

engine::Prefab SurpriseRewardPopup::DefaultTemplate(AdsManager* adsManager, Korvi::ItemSystem::IInventory* inventory) {
  // Both pointers are captured as they are, so the ad manager and the inventory must outlive the
  // prefab and the popups built from it.
  return engine::Prefab("SurpriseRewardPopup", [adsManager, inventory](engine::GameObject& go) {
    using style::Font;
    constexpr engine::Vec2 kSize{860, 960};
    constexpr float kInner = kSize.x - 2 * style::space::kL;
    style::PopupFrame(go, kSize);

    style::Label(go, "title", {0, 370}, {kInner, 110}, Font::Title, style::color::kAccent, "surprise_reward_title");
    // The reward on a raised well.
    engine::GameObject& well = style::Box(go, "reward_well", {0, 150}, {300, 300});
    style::RoundedFill(well, style::color::kRaised, style::radius::kLarge);
    engine::GameObject& imageGo = style::Box(go, "reward_image", {0, 150}, {250, 250});
    auto& image = imageGo.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    engine::Text& count = style::Label(go, "reward_count", {0, -50}, {kInner, 100}, Font::Title);

    auto& adButton = ui::OfferButton(go, "get_button", {0, -220}, {620, 140}, "surprise_reward_get",
                                     "surprise_reward_ad_waiting", adsManager);

    style::ButtonOptions closeOpts;
    closeOpts.kind = style::ButtonKind::Secondary;
    closeOpts.key = "surprise_reward_close";
    auto& closeClick = *style::MakeButton(go, "close_button", {0, -380}, {420, 110}, closeOpts).button;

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

/*
 * Builds the widget trees of two popups in code and wires them to their behaviour components. Each
 * builder draws a frame on the given root, creates the children, and collects pointers to them in
 * a Parts struct. The popup component is added to the root only once that struct is filled, and
 * receives it in its constructor call. Positions are offsets from the parent's centre, with y
 * growing upwards. Both popups get their rewarded-ad button from one shared helper, which pairs a
 * normal label with a loading label.
 */
#include "home/dailybonus/DailyPopupTemplates.h"

#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/ui/UiParts.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "home/coinpouch/CoinPouch.h"
#include "home/coinpouch/CoinPouchPopup.h"
#include "home/dailybonus/DailyBonusData.h"
#include "home/dailybonus/DailyBonusPopup.h"
#include "home/dailybonus/DailyBonusPopupSlot.h"
#include "home/dailybonus/DailyBonusRewardView.h"
#include "home/dailybonus/DailyBonusTransportableHandler.h"
#include "home/screen/widgets/CoinBurst.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {
using style::Box;
using style::Font;
namespace color = style::color;

// Takes the size before the position, while MakeButton takes them the other way round. Both are
// Vec2, so swapped arguments would still compile.
RewardedAdButton& AdButton(engine::GameObject& parent, engine::Vec2 size, engine::Vec2 pos, const char* key,
                           AdsManager* ads) {
  style::StyledButton b = style::MakeButton(parent, "ad_button", pos, size, ButtonOptionsOf(style::ButtonKind::Secondary, nullptr));
  engine::GameObject& go = b.object();
  const engine::Vec2 inner{size.x - 2 * style::kPadding, size.y - 2 * style::kPadding};
  // The two boxes fill the same padded area, one with the normal label and one with the loading
  // text. Both go to RewardedAdButton through SetParts, along with the button itself.
  engine::GameObject& content = Box(go, "content", {0, 0}, inner);
  style::Label(content, "text", {0, 0}, inner, Font::Heading, color::kText, key);
  engine::GameObject& waiting = Box(go, "waiting", {0, 0}, inner);
  style::Label(waiting, "text", {0, 0}, inner, Font::Body, color::kMutedText, "daily_ad_loading");
  auto& rewarded = go.AddComponent<RewardedAdButton>();
  rewarded.SetParts(ads, &waiting, &content, b.button);
  go.AddComponent<RewardedAdsViewEventLogger>();
  return rewarded;
}

}  // namespace

void BuildDailyBonusPopup(engine::GameObject& go, const DailyBonusData& data,
                          const std::vector<AdsPlacement>& placements, Korvi::Currency::CurrencyAssets& currencies,
                          AdsManager* ads) {
  style::PopupFrame(go, {960, 1240}, "daily_bonus_title");
  DailyBonusPopup::Parts parts;
  // Parts holds addresses, not copies: the data, the currencies and the placements belong to the
  // caller and must stay in place for as long as the popup uses them. For the placements that also
  // means the vector must not reallocate.
  parts.dailyBonusData = &data;
  parts.currencyManager = &currencies.Manager();
  parts.coin = &currencies.Get("coin");
  parts.sCoin = &currencies.Get("s_coin");
  for (const AdsPlacement& p : placements) parts.rvDailyBonusX2s.push_back(&p);
  for (int day = 1; day <= 7; ++day) {
    // Four slots on the first row, three below it.
    const int row = day <= 4 ? 0 : 1;
    const int col = row == 0 ? day - 1 : day - 5;
    // Each row is centred on its own, at a pitch of 220. Days 1 to 4 land at x = -330, -110, 110
    // and 330, and days 5 to 7 at -220, 0 and 220. Day 6, for example, has row 1 and col 1, which
    // puts it at (0, -60).
    const float x = row == 0 ? (static_cast<float>(col) - 1.5f) * 220 : (static_cast<float>(col) - 1.0f) * 220;
    const engine::Vec2 at{x, 280 - 340.0f * static_cast<float>(row)};
    // A drop shadow behind the slot, shown from today back.
    engine::GameObject& shadow = Box(go, "shadow", {at.x + 8, at.y - 8}, {200, 300});
    // The shadow is a sibling of the slot and not its child, built first and shifted 8 right and 8
    // down. The slot component gets a pointer to it below, since it cannot be reached through the
    // slot's own children.
    style::RoundedFill(shadow, color::kBackdrop.WithAlpha(0.5f), style::radius::kMedium);
    engine::GameObject& slotGo = Box(go, "slot", at, {200, 300});
    engine::Image& bg = style::RoundedFill(slotGo, color::kRaised, style::radius::kMedium);
    DailyBonusPopupSlot::Parts slot;
    slot.day = day;
    engine::Text& dayText = style::Label(slotGo, "day", {0, 112}, {176, 52}, Font::Caption, color::kMutedText);
    slot.dayText = &dayText.gameObject().AddComponent<engine::LocalizedText>();
    // Shares the centre of the plain day label and is slightly larger, 184 by 56 against 176 by
    // 52, so the accent plate covers that label when shown.
    slot.todayObject = &Box(slotGo, "today", {0, 112}, {184, 56});
    style::RoundedFill(*slot.todayObject, color::kAccent, style::radius::kSmall);
    style::Label(*slot.todayObject, "day", {0, 0}, {168, 52}, Font::Caption, color::kTextOnAccent, "statistics_today");
    slot.bgImage = &bg;
    slot.rewardViewParent = &Box(slotGo, "rewards", {0, -20}, {200, 220});
    // Two reward rows per slot, centred at y = 45 and y = -50. With a height of 90 that leaves a
    // gap of 5 between them, and both fit inside the parent's 220.
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& view =
          Box(*slot.rewardViewParent, "reward", {0, 45 - 95.0f * static_cast<float>(i)}, {184, 90});
      DailyBonusRewardView::Parts v;
      // The currency's own icon, untinted.
      v.rewardImage = &style::Icon(view, "currency", {-58, 0}, 60, style::icon::kCoin);
      v.coinSprite = style::Icons::Get(style::icon::kCoin);
      v.sCoinSprite = style::Icons::Get(style::icon::kSkinCoin);
      v.coinColor = v.sCoinColor = engine::Color::White();
      v.rewardText = &style::Label(view, "amount", {30, 0}, {112, 80}, Font::Body, color::kText);
      slot.rewardViews.push_back(&view.AddComponent<DailyBonusRewardView>(v));
    }
    slot.shadow = &shadow;
    // Past and future slots share the rounded shape already on the background, so only the two
    // colours below tell them apart.
    slot.futureSprite = slot.pastSprite = bg.sprite();
    slot.pastColor = color::kSurface;
    slot.futureColor = color::kRaised;
    parts.slots.push_back(&slotGo.AddComponent<DailyBonusPopupSlot>(slot));
  }
  parts.claimButton =
      style::MakeButton(go, "claim", {-220, -470}, {400, 140}, ButtonOptionsOf(style::ButtonKind::Primary, "daily_bonus_claim"))
          .button;
  // Mirrors the claim button: at 400 wide and centred on ±220, the pair leaves a gap of 40 in the
  // middle.
  parts.claimDoubleButton = &AdButton(go, {400, 140}, {220, -470}, "daily_bonus_double", ads);
  // The handler shares ownership of these two sprites, so they stay alive while it does.
  parts.transportables = &go.AddComponent<DailyBonusTransportableHandler>(currencies.Get("coin").currencyImage,
                                                                         currencies.Get("s_coin").currencyImage);
  // Parts must be complete by now, because anything filled in afterwards would not reach the
  // popup.
  go.AddComponent<DailyBonusPopup>(parts);
}

void BuildCoinPouchPopup(engine::GameObject& go, const CoinPouch& pouch,
                         Korvi::Currency::CurrencyAssets& currencies, AdsManager* ads) {
  style::PopupFrame(go, {800, 860}, "coin_pouch_title");
  CoinPouchPopup::Parts parts;
  parts.coinPouch = &pouch;
  parts.coin = &currencies.Get("coin");
  // The pouch itself, and the coins it holds on a chip under it.
  style::Icon(go, "pouch", {0, 110}, 200, style::icon::kPouch);
  engine::GameObject& amountChip = Box(go, "amount_chip", {0, -80}, {420, 120});
  style::RoundedFill(amountChip, color::kRaised, style::radius::kMedium);
  style::Icon(amountChip, "coin", {-150, 0}, 76, style::icon::kCoin);
  // Parts keeps the badge's transform, and the image and factor label are then put on that same
  // object, so moving or scaling the transform carries all of them.
  parts.badge = &Box(go, "badge", {190, 190}, {150, 80}).transform();
  parts.badgeImage = &parts.badge->gameObject().AddComponent<engine::Image>();
  // The badge is decoration only and must not catch taps meant for what lies beneath it.
  parts.badgeImage->SetRaycastTarget(false);
  // Green up to x4, red for the top factor.
  parts.greenBadge = std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Cell(color::kSuccess));
  parts.redBadge = std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Cell(color::kDanger));
  // Coins that burst from the pouch as it opens, one per 50 of its amount.
  CoinBurstLook burst;
  burst.speedMax = 800;
  burst.spreadDeg = 60;
  burst.size = 44;
  burst.gravity = 1800;
  burst.lifetime = 1.2f;
  // Centred on the same point as the pouch icon, so the coins appear to come out of it.
  parts.coinParticle = &AddCoinBurst(Box(go, "coin_burst", {0, 110}, {10, 10}), color::kAccent, burst);
  parts.bonusFactorText =
      &style::Label(parts.badge->gameObject(), "factor", {0, 0}, {136, 72}, Font::Heading, color::kTextOnPrimary);
  engine::Button& claim =
      *style::MakeButton(go, "claim", {0, -260}, {460, 140}, ButtonOptionsOf(style::ButtonKind::Primary, "coin_pouch_claim")).button;
  parts.claimButton = &claim;
  parts.claimButtonObject = &claim.gameObject();
  parts.coinCountText = &style::Label(amountChip, "amount", {40, 0}, {300, 110}, Font::Title, color::kAccent);
  // Has the same place, size and text as the plain claim button, so the two overlap exactly and
  // only one can sensibly be active at a time. The popup receives both objects in its parts to
  // switch between them.
  RewardedAdButton& ad = AdButton(go, {460, 140}, {0, -260}, "coin_pouch_claim", ads);
  parts.adClaimButton = &ad;
  parts.claimButtonObjectWithAds = &ad.gameObject();
  // A tap beside the pouch, its close button or the back key leave it unclaimed.
  auto& popup = go.AddComponent<CoinPouchPopup>(parts);
  popup.closeByBlocker = true;
  engine::Button& close = *style::MakeButton(go, "close", {320, 350}, {style::kMinTouch, style::kMinTouch},
                                             ButtonOptionsOf(style::ButtonKind::Ghost, nullptr, style::icon::kClose))
                               .button;
  close.gameObject().AddComponent<BackButton>();
  // Here popup is a reference to the component, so the capture stays valid after this function
  // returns. The button lives under the same root object as the popup.
  close.onClick.AddListener([&popup] { popup.CloseSelf(); });
}

}  // namespace zolt

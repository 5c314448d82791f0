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
#include "features/ui/Palette.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {
using palette::kPanel;
constexpr engine::Color kSlot{0.24f, 0.28f, 0.44f, 1};
constexpr engine::Color kToday{0.96f, 0.62f, 0.20f, 1};
using palette::kInk;
using palette::kGreen;
constexpr engine::Color kAd{0.35f, 0.55f, 0.95f, 1};
constexpr engine::Color kShade{0, 0, 0, 0.35f};
constexpr engine::Color kPast{0.13f, 0.15f, 0.25f, 1};
constexpr engine::Color kCoin{1.0f, 0.80f, 0.20f, 1};
constexpr engine::Color kRedBadge{0.90f, 0.25f, 0.22f, 1};
constexpr engine::Color kSCoin{0.75f, 0.45f, 0.95f, 1};

RewardedAdButton& AdButton(engine::GameObject& parent, engine::Vec2 size, engine::Vec2 pos, const char* key,
                                 AdsManager* ads) {
  engine::GameObject& go = ui::Box(parent, "ad_button", size, pos);
  DailyPaint(go, kAd, true);
  engine::GameObject& content = ui::Box(go, "content", size, {0, 0});
  ui::Label(content, "text", size, {0, 0}, 48, kInk, key);
  engine::GameObject& waiting = ui::Box(go, "waiting", size, {0, 0});
  ui::Label(waiting, "text", size, {0, 0}, 48, kShade, "daily_ad_loading");
  auto& button = go.AddComponent<engine::Button>();
  auto& rewarded = go.AddComponent<RewardedAdButton>();
  rewarded.SetParts(ads, &waiting, &content, &button);
  go.AddComponent<RewardedAdsViewEventLogger>();
  return rewarded;
}

}  // namespace

engine::Image& DailyPaint(engine::GameObject& go, engine::Color c, bool raycast) {
  auto& image = go.AddComponent<engine::Image>();
  image.SetColor(c);
  image.SetRaycastTarget(raycast);
  return image;
}

engine::Button& DailyTextButton(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos,
                           engine::Color c, const char* key) {
  engine::GameObject& go = ui::Box(parent, name, size, pos);
  DailyPaint(go, c, true);
  ui::Label(go, "text", size, {0, 0}, 48, kInk, key);
  return go.AddComponent<engine::Button>();
}

void BuildDailyBonusPopup(engine::GameObject& go, const DailyBonusData& data,
                          const std::vector<AdsPlacement>& placements, Korvi::Currency::CurrencyAssets& currencies,
                          AdsManager* ads) {
  engine::RectTransform::Ensure(go).SetSizeDelta({960, 1240});
  DailyPaint(go, kPanel, true);
  ui::Label(go, "title", {900, 100}, {0, 540}, 72, kInk, "daily_bonus_title");
  DailyBonusPopup::Parts parts;
  parts.dailyBonusData = &data;
  parts.currencyManager = &currencies.Manager();
  parts.coin = &currencies.Get("coin");
  parts.sCoin = &currencies.Get("s_coin");
  for (const AdsPlacement& p : placements) parts.rvDailyBonusX2s.push_back(&p);
  for (int day = 1; day <= 7; ++day) {
    // Four slots on the first row, three below it.
    const int row = day <= 4 ? 0 : 1;
    const int col = row == 0 ? day - 1 : day - 5;
    const float x = row == 0 ? (static_cast<float>(col) - 1.5f) * 220 : (static_cast<float>(col) - 1.0f) * 220;
    const engine::Vec2 at{x, 280 - 340.0f * static_cast<float>(row)};
    // A drop shadow behind the slot, shown from today back.
    engine::GameObject& shadow = ui::Box(go, "shadow", {200, 300}, {at.x + 10, at.y - 10});
    DailyPaint(shadow, kShade);
    engine::GameObject& slotGo = ui::Box(go, "slot", {200, 300}, at);
    engine::Image& bg = DailyPaint(slotGo, kSlot);
    DailyBonusPopupSlot::Parts slot;
    slot.day = day;
    engine::Text& dayText = ui::Label(slotGo, "day", {200, 50}, {0, 115}, 36, kInk);
    slot.dayText = &dayText.gameObject().AddComponent<engine::LocalizedText>();
    slot.todayObject = &ui::Box(slotGo, "today", {200, 50}, {0, 115});
    DailyPaint(*slot.todayObject, kToday);
    ui::Label(*slot.todayObject, "day", {200, 50}, {0, 0}, 36, kInk, "statistics_today");
    slot.bgImage = &bg;
    slot.rewardViewParent = &ui::Box(slotGo, "rewards", {200, 220}, {0, -20});
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& view = ui::Box(*slot.rewardViewParent, "reward", {180, 90}, {0, 45 - 95.0f * static_cast<float>(i)});
      DailyBonusRewardView::Parts v;
      v.rewardImage = &DailyPaint(ui::Box(view, "currency", {40, 40}, {-60, 0}), kCoin);
      v.coinColor = kCoin;
      v.sCoinColor = kSCoin;
      v.rewardText = &ui::Label(view, "amount", {120, 90}, {25, 0}, 44, kInk);
      slot.rewardViews.push_back(&view.AddComponent<DailyBonusRewardView>(v));
    }
    slot.shadow = &shadow;
    slot.pastColor = kPast;
    slot.futureColor = kSlot;
    parts.slots.push_back(&slotGo.AddComponent<DailyBonusPopupSlot>(slot));
  }
  parts.claimButton = &DailyTextButton(go, "claim", {400, 140}, {-220, -470}, kGreen, "daily_bonus_claim");
  parts.claimDoubleButton = &AdButton(go, {400, 140}, {220, -470}, "daily_bonus_double", ads);
  parts.transportables = &go.AddComponent<DailyBonusTransportableHandler>(currencies.Get("coin").currencyImage,
                                                                         currencies.Get("s_coin").currencyImage);
  go.AddComponent<DailyBonusPopup>(parts);
}

void BuildCoinPouchPopup(engine::GameObject& go, const CoinPouch& pouch,
                         Korvi::Currency::CurrencyAssets& currencies, AdsManager* ads) {
  engine::RectTransform::Ensure(go).SetSizeDelta({800, 800});
  DailyPaint(go, kPanel, true);
  ui::Label(go, "title", {700, 100}, {0, 300}, 72, kInk, "coin_pouch_title");
  CoinPouchPopup::Parts parts;
  parts.coinPouch = &pouch;
  parts.coin = &currencies.Get("coin");
  parts.badge = &ui::Box(go, "badge", {160, 90}, {230, 180}).transform();
  parts.badgeImage = &DailyPaint(parts.badge->gameObject(), engine::Color::White());
  // Green up to x4, red for the top factor.
  parts.greenBadge = std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Cell(kGreen));
  parts.redBadge = std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Cell(kRedBadge));
  // Coins that burst from the pouch as it opens, one per 50 of its amount.
  CoinBurstLook burst;
  burst.speedMax = 800;
  burst.spreadDeg = 60;
  burst.size = 44;
  burst.gravity = 1800;
  burst.lifetime = 1.2f;
  parts.coinParticle = &AddCoinBurst(ui::Box(go, "coin_burst", {10, 10}, {0, 20}), kCoin, burst);
  parts.bonusFactorText = &ui::Label(parts.badge->gameObject(), "factor", {160, 90}, {0, 0}, 52, kInk);
  engine::Button& claim = DailyTextButton(go, "claim", {460, 150}, {0, -240}, kGreen, "coin_pouch_claim");
  parts.claimButton = &claim;
  parts.claimButtonObject = &claim.gameObject();
  parts.coinCountText = &ui::Label(go, "amount", {600, 120}, {0, 20}, 84, kInk);
  RewardedAdButton& ad = AdButton(go, {460, 150}, {0, -240}, "coin_pouch_claim", ads);
  parts.adClaimButton = &ad;
  parts.claimButtonObjectWithAds = &ad.gameObject();
  // A tap beside the pouch, its X or the back key leave it unclaimed.
  auto& popup = go.AddComponent<CoinPouchPopup>(parts);
  popup.closeByBlocker = true;
  engine::Button& close = DailyTextButton(go, "close", {100, 100}, {330, 330}, kSlot, nullptr);
  close.gameObject().FindChild("text")->GetComponent<engine::Text>()->SetText("X");
  close.gameObject().AddComponent<BackButton>();
  close.onClick.AddListener([&popup] { popup.CloseSelf(); });
}

}  // namespace zolt

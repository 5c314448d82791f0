#include "app/DailyBonusSetup.h"

#include <memory>
#include <string>

#include "app/AdsSetup.h"
#include "core/records/HighScoreManager.h"
#include "core/scene/NormalGameServices.h"
#include "engine/assets/ContentLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/ui/UiParts.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/UIPopup.h"
#include "home/coinpouch/CoinPouch.h"
#include "home/coinpouch/CoinPouchButton.h"
#include "home/coinpouch/CoinPouchPopup.h"
#include "home/dailybonus/DailyBonusData.h"
#include "home/dailybonus/DailyBonusInterrupter.h"
#include "home/dailybonus/DailyBonusPopup.h"
#include "home/dailybonus/DailyBonusPopupSlot.h"
#include "home/dailybonus/DailyBonusRewardView.h"
#include "home/dailybonus/DailyBonusTransportableHandler.h"
#include "home/options/PushMessageController.h"
#include "home/screen/UIScreenInterruptController.h"
#include "home/statistics/Statistics.h"
#include "home/statistics/StatisticsScreenTemplate.h"
#include "home/statistics/StatisticsUIScreen.h"
#include "shell/ads/AdsPlacement.h"
#include "shell/ads/RewardedAdButton.h"

namespace app {

namespace {

constexpr engine::Color kPanel{0.16f, 0.19f, 0.32f, 1};
constexpr engine::Color kSlot{0.24f, 0.28f, 0.44f, 1};
constexpr engine::Color kToday{0.96f, 0.62f, 0.20f, 1};
constexpr engine::Color kInk{0.92f, 0.94f, 1.0f, 1};
constexpr engine::Color kGreen{0.30f, 0.72f, 0.42f, 1};
constexpr engine::Color kAd{0.35f, 0.55f, 0.95f, 1};
constexpr engine::Color kShade{0, 0, 0, 0.35f};
constexpr const char* kStatisticsPopupId = "statistics_daily";

// What the run's daily features read, alive as long as any home scene.
struct DailyContent {
  std::unique_ptr<zolt::DailyBonusData> bonus;
  std::unique_ptr<zolt::CoinPouch> pouch;
  std::vector<zolt::AdsPlacement> bonusPlacements;
};

engine::Image& Paint(engine::GameObject& go, engine::Color c, bool raycast = false) {
  auto& image = go.AddComponent<engine::Image>();
  image.SetColor(c);
  image.SetRaycastTarget(raycast);
  return image;
}

engine::Button& TextButton(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos,
                           engine::Color c, const char* key) {
  engine::GameObject& go = zolt::ui::Box(parent, name, size, pos);
  Paint(go, c, true);
  zolt::ui::Label(go, "text", size, {0, 0}, 48, kInk, key);
  return go.AddComponent<engine::Button>();
}

zolt::RewardedAdButton& AdButton(engine::GameObject& parent, engine::Vec2 size, engine::Vec2 pos, const char* key,
                                 zolt::AdsManager* ads) {
  engine::GameObject& go = zolt::ui::Box(parent, "ad_button", size, pos);
  Paint(go, kAd, true);
  engine::GameObject& content = zolt::ui::Box(go, "content", size, {0, 0});
  zolt::ui::Label(content, "text", size, {0, 0}, 48, kInk, key);
  engine::GameObject& waiting = zolt::ui::Box(go, "waiting", size, {0, 0});
  zolt::ui::Label(waiting, "text", size, {0, 0}, 48, kShade, "daily_ad_loading");
  auto& button = go.AddComponent<engine::Button>();
  auto& rewarded = go.AddComponent<zolt::RewardedAdButton>();
  rewarded.SetParts(ads, &waiting, &content, &button);
  return rewarded;
}

void BuildDailyBonusPopup(engine::GameObject& go, const DailyContent& content,
                          Korvi::Currency::CurrencyAssets& currencies, zolt::AdsManager* ads) {
  engine::RectTransform::Ensure(go).SetSizeDelta({960, 1240});
  Paint(go, kPanel, true);
  zolt::ui::Label(go, "title", {900, 100}, {0, 540}, 72, kInk, "daily_bonus_title");
  zolt::DailyBonusPopup::Parts parts;
  parts.dailyBonusData = content.bonus.get();
  parts.currencyManager = &currencies.Manager();
  parts.coin = &currencies.Get("coin");
  parts.sCoin = &currencies.Get("s_coin");
  for (const zolt::AdsPlacement& p : content.bonusPlacements) parts.rvDailyBonusX2s.push_back(&p);
  for (int day = 1; day <= 7; ++day) {
    // Four slots on the first row, three below it.
    const int row = day <= 4 ? 0 : 1;
    const int col = row == 0 ? day - 1 : day - 5;
    const float x = row == 0 ? (static_cast<float>(col) - 1.5f) * 220 : (static_cast<float>(col) - 1.0f) * 220;
    engine::GameObject& slotGo = zolt::ui::Box(go, "slot", {200, 300}, {x, 280 - 340.0f * static_cast<float>(row)});
    engine::Image& bg = Paint(slotGo, kSlot);
    zolt::DailyBonusPopupSlot::Parts slot;
    slot.day = day;
    engine::Text& dayText = zolt::ui::Label(slotGo, "day", {200, 50}, {0, 115}, 36, kInk);
    slot.dayText = &dayText.gameObject().AddComponent<engine::LocalizedText>();
    slot.todayObject = &zolt::ui::Box(slotGo, "today", {200, 50}, {0, 115});
    Paint(*slot.todayObject, kToday);
    zolt::ui::Label(*slot.todayObject, "day", {200, 50}, {0, 0}, 36, kInk, "statistics_today");
    slot.bgImage = &bg;
    slot.rewardViewParent = &zolt::ui::Box(slotGo, "rewards", {200, 220}, {0, -20});
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& view = zolt::ui::Box(*slot.rewardViewParent, "reward", {180, 90}, {0, 45 - 95.0f * static_cast<float>(i)});
      zolt::DailyBonusRewardView::Parts v;
      v.rewardText = &zolt::ui::Label(view, "amount", {180, 90}, {0, 0}, 44, kInk);
      slot.rewardViews.push_back(&view.AddComponent<zolt::DailyBonusRewardView>(v));
    }
    slot.shadow = &zolt::ui::Box(slotGo, "shadow", {200, 300}, {0, 0});
    Paint(*slot.shadow, kShade);
    parts.slots.push_back(&slotGo.AddComponent<zolt::DailyBonusPopupSlot>(slot));
  }
  parts.claimButton = &TextButton(go, "claim", {400, 140}, {-220, -470}, kGreen, "daily_bonus_claim");
  parts.claimDoubleButton = &AdButton(go, {400, 140}, {220, -470}, "daily_bonus_double", ads);
  parts.transportables = &go.AddComponent<zolt::DailyBonusTransportableHandler>(nullptr, nullptr);
  go.AddComponent<zolt::DailyBonusPopup>(parts);
}

void BuildCoinPouchPopup(engine::GameObject& go, const zolt::CoinPouch& pouch,
                         Korvi::Currency::CurrencyAssets& currencies, zolt::AdsManager* ads) {
  engine::RectTransform::Ensure(go).SetSizeDelta({800, 800});
  Paint(go, kPanel, true);
  zolt::ui::Label(go, "title", {700, 100}, {0, 300}, 72, kInk, "coin_pouch_title");
  zolt::CoinPouchPopup::Parts parts;
  parts.coinPouch = &pouch;
  parts.coin = &currencies.Get("coin");
  parts.badge = &zolt::ui::Box(go, "badge", {160, 90}, {230, 180}).transform();
  parts.badgeImage = &Paint(parts.badge->gameObject(), kToday);
  parts.bonusFactorText = &zolt::ui::Label(parts.badge->gameObject(), "factor", {160, 90}, {0, 0}, 52, kInk);
  engine::Button& claim = TextButton(go, "claim", {460, 150}, {0, -240}, kGreen, "coin_pouch_claim");
  parts.claimButton = &claim;
  parts.claimButtonObject = &claim.gameObject();
  parts.coinCountText = &zolt::ui::Label(go, "amount", {600, 120}, {0, 20}, 84, kInk);
  zolt::RewardedAdButton& ad = AdButton(go, {460, 150}, {0, -240}, "coin_pouch_claim", ads);
  parts.adClaimButton = &ad;
  parts.claimButtonObjectWithAds = &ad.gameObject();
  go.AddComponent<zolt::CoinPouchPopup>(parts);
}

}  // namespace

zolt::HomeScreen::WidgetBuilder DailyBonusWidgets(engine::Engine& engine, zolt::NormalGameServices& services) {
  auto content = std::make_shared<DailyContent>();
  content->bonus = std::make_unique<zolt::DailyBonusData>(
      zolt::DailyBonusData::Load(engine::ContentLoader::LoadJson(zolt::DailyBonusData::kContentFile)));
  Korvi::Currency::CurrencyAssets& currencies = *services.currencies;
  zolt::CoinPouch::Parts pouch = zolt::CoinPouch::Load(engine::ContentLoader::LoadJson(zolt::CoinPouch::kContentFile));
  pouch.currencyManager = &currencies.Manager();
  pouch.coinCurrency = &currencies.Get("coin");
  content->pouch = std::make_unique<zolt::CoinPouch>(std::move(pouch));
  for (int day = 1; day <= 7; ++day) content->bonusPlacements.push_back({200 + day, "rv_daily_bonus_x2_d" + std::to_string(day)});
  zolt::AdsManager* ads = AppAdsManager(engine);
  zolt::InGameConfig* config = services.config;
  zolt::HighScoreManager* highScores = services.highScores.get();

  return [content, &currencies, ads, config, highScores](zolt::HomeScreen& home) {
    UIFrame& frame = home.Frame();
    home.AddPopup(zolt::DailyBonusInterrupter::kPopupId,
                  engine::Prefab("DailyBonusPopup", [content, &currencies, ads](engine::GameObject& go) {
                    BuildDailyBonusPopup(go, *content, currencies, ads);
                  }));
    home.AddPopup(zolt::CoinPouchButton::kPopupId,
                  engine::Prefab("CoinPouchPopup", [content, &currencies, ads](engine::GameObject& go) {
                    BuildCoinPouchPopup(go, *content->pouch, currencies, ads);
                  }));
    home.parts().root->AddChild("PushMessages").AddComponent<zolt::PushMessageController>();
    if (config) {
      auto& bonus = home.parts().root->AddChild("DailyBonus").AddComponent<zolt::DailyBonusInterrupter>(frame, *config);
      home.Interrupts().AddInterrupter(bonus);
    }

    engine::GameObject& widgets = home.WidgetRoot();
    engine::Button& pouchButton = TextButton(widgets, "coin_pouch_button", {200, 120}, {400, 720}, kToday, nullptr);
    zolt::CoinPouchButton::Parts pouch;
    pouch.uiFrame = &frame;
    pouch.button = &pouchButton;
    pouch.coinPouch = content->pouch.get();
    engine::GameObject& badge = zolt::ui::Box(pouchButton.gameObject(), "badge", {100, 60}, {70, 60});
    pouch.badgeTransform = &badge.transform();
    pouch.badgeImage = &Paint(badge, kGreen);
    pouch.bonusFactorText = &zolt::ui::Label(badge, "factor", {100, 60}, {0, 0}, 40, kInk);
    pouchButton.gameObject().FindChild("text")->GetComponent<engine::Text>()->SetText("$");
    pouchButton.gameObject().AddComponent<zolt::CoinPouchButton>(pouch);

    // The statistics screen, opened from the home and left by its own button.
    ScreenLayer* layer = frame.GetScreenLayer();
    if (!layer || !highScores) return;
    zolt::StatisticsUIScreen& statistics = zolt::BuildStatisticsScreen(
        layer->gameObject(), [highScores](const Korvi::DateTime& date) { return highScores->GetDailyHighScore(date); });
    layer->AddScreen(statistics);
    statistics.gameObject().SetActive(false);
    engine::Button& back =
        TextButton(statistics.gameObject(), "back", {300, 120}, {0, -830}, kGreen, "statistics_back");
    back.onClick.AddListener([&frame] { frame.ShowScreen(zolt::HomeScreen::kScreenId); });
    // Once a UTC day the week's graph also opens by itself.
    auto dailyBest = [highScores](const Korvi::DateTime& date) { return highScores->GetDailyHighScore(date); };
    home.AddPopup(kStatisticsPopupId, engine::Prefab("StatisticsPopup", [dailyBest](engine::GameObject& go) {
                    go.AddComponent<UIPopup>().closeByBlocker = true;
                    zolt::BuildStatisticsPopup(go, dailyBest);
                  }));
    home.parts().root->AddChild("Statistics").AddComponent<zolt::Statistics>([&frame] {
      frame.ShowPopup(kStatisticsPopupId);
    });
    engine::Button& open = TextButton(widgets, "statistics_button", {320, 120}, {-340, 720}, kSlot, "statistics_title");
    open.onClick.AddListener([&frame] { frame.ShowScreen(zolt::StatisticsUIScreen::kScreenId); });
  };
}

}  // namespace app

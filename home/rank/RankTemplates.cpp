#include "home/rank/RankTemplates.h"

#include "engine/render/ProceduralSprites.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/ui/widgets/AwaitableButton.h"
#include "home/dailyquest/DoubleCoinHandler.h"
#include "home/rank/RankMedal.h"
#include "home/rank/RankUpdateTransportableHandler.h"
#include "home/rank/SkinUnlockedText.h"
#include "home/rank/UpdateRankPopup.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/ButtonEventLogger.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"
#include "skins/ui/SkinUiBuild.h"
#include "features/ui/Palette.h"

namespace zolt {

namespace {
using skinui::Box;
using skinui::Label;
using skinui::Panel;

using palette::kInk;
using palette::kGold;
using palette::kGreen;
const engine::Color kMedal{0.35f, 0.45f, 0.95f, 1};
const engine::Color kAd{0.3f, 0.5f, 0.95f, 1};

engine::Prefab LineTemplate() {
  return engine::Prefab("SkinUnlockedText", [](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({700, 170});
    Panel(go, "Back", {0, 0}, {700, 170}, {0.2f, 0.23f, 0.35f, 1});
    engine::Image& thumb = Panel(go, "Thumbnail", {-250, 0}, {140, 140}, engine::Color::White(), false);
    Label(go, "Text", {80, 0}, {480, 120}, 44, kInk, "rank_up_skin_unlocked");
    go.AddComponent<SkinUnlockedText>(&thumb);
  });
}

void CoinIcon(engine::GameObject& parent, engine::Vec2 pos, const Korvi::Currency::CurrencyType* currency) {
  engine::Image& icon = Panel(parent, "Coin", pos, {90, 90}, engine::Color::White(), false);
  icon.SetRaycastTarget(false);
  if (currency && currency->currencyImage)
    icon.SetSprite(std::const_pointer_cast<engine::Sprite>(currency->currencyImage));
}

// Take the reward, or double it with a rewarded ad: two buttons side by side where
// the single collect button stands.
DoubleCoinHandler& BuildDoubleCoin(engine::GameObject& go, const Korvi::Currency::CurrencyType* currency,
                                   Korvi::Currency::ICurrencyManager* currencyManager, AdsManager* ads) {
  engine::GameObject& choice = Box(go, "DoubleCoin", {0, -520}, {860, 160});
  engine::Image& takeBack = Panel(choice, "take_button", {-220, 0}, {400, 160}, kGreen);
  auto& take = takeBack.gameObject().AddComponent<engine::Button>();
  CoinIcon(takeBack.gameObject(), {-100, 0}, currency);
  engine::Text& takeText = Label(takeBack.gameObject(), "Amount", {50, 0}, {240, 120}, 64, kInk, "");

  engine::Image& watchBack = Panel(choice, "double_button", {220, 0}, {400, 160}, kAd);
  auto& watch = watchBack.gameObject().AddComponent<engine::Button>();
  engine::GameObject& content = Box(watchBack.gameObject(), "Content", {0, 0}, {400, 160});
  CoinIcon(content, {-100, 0}, currency);
  engine::Text& doubleText = Label(content, "Amount", {50, 0}, {240, 120}, 64, kInk, "");
  engine::GameObject& waiting = Box(watchBack.gameObject(), "Waiting", {0, 0}, {400, 160});
  Label(waiting, "Text", {0, 0}, {380, 120}, 40, kInk, "surprise_reward_ad_waiting");
  waiting.SetActive(false);
  auto& ad = watchBack.gameObject().AddComponent<RewardedAdButton>();
  ad.SetParts(ads, &waiting, &content, &watch);
  watchBack.gameObject().AddComponent<RewardedAdsViewEventLogger>();

  auto& handler = choice.AddComponent<DoubleCoinHandler>();
  handler.SetParts({currencyManager, &take, &takeText, &ad, &doubleText});
  return handler;
}

}  // namespace

RankMedal& BuildRankMedal(engine::GameObject& parent, UIFrame* frame, engine::Vec2 pos, float size) {
  engine::GameObject& go = Box(parent, "rank_medal", pos, {size, size});
  engine::GameObject& imageObject = Box(go, "Medal", {0, 0}, {size, size});
  auto& image = imageObject.AddComponent<engine::Image>();
  image.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::SoftCircle()));
  image.SetColor(kMedal);
  auto& button = imageObject.AddComponent<engine::Button>();
  imageObject.AddComponent<ButtonEventLogger>(UserActivityActionId::CLICK_RANK, 0);
  engine::Text& rank = Label(imageObject, "Rank", {0, 0}, {size, size}, size * 0.45f, kInk, "", "1");
  return go.AddComponent<RankMedal>(frame, &image, &rank, &button);
}

engine::Prefab UpdateRankPopupTemplate(RankManager* rankManager, InGameConfig* inGameConfig,
                                       const Korvi::Currency::CurrencyType* skinCurrency,
                                       Korvi::Currency::ICurrencyManager* currencyManager, AdsManager* ads) {
  return engine::Prefab("UpdateRankPopup", [rankManager, inGameConfig, skinCurrency, currencyManager,
                                            ads](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    engine::GameObject& slot = Box(go, "MedalSlot", {0, 300}, {260, 260});
    engine::GameObject& gauge = Box(go, "Gauge", {0, 60}, {760, 60});
    Panel(gauge, "Back", {0, 0}, {760, 60}, {0.1f, 0.1f, 0.15f, 1});
    engine::Image& filled = Panel(gauge, "Filled", {0, 0}, {740, 44}, kGold, false);
    filled.SetFillMethod(engine::FillMethod::Horizontal);
    engine::Text& plus = Label(go, "Plus", {0, -40}, {600, 90}, 56, kInk, "");
    auto& plusKey = plus.gameObject().AddComponent<engine::LocalizedText>();
    plusKey.Set("rank_blocks_plus", int64_t{0});
    engine::GameObject& title = Box(go, "RankUp", {0, 560}, {900, 140});
    Label(title, "Text", {0, 0}, {900, 140}, 96, kGold, "rank_up_title");
    engine::GameObject& point = Box(go, "UnlockPoint", {0, -180}, {700, 170});
    engine::GameObject& single = Box(go, "SingleCoin", {0, -520}, {420, 160});
    engine::Image& singleBack = Panel(single, "Button", {0, 0}, {420, 160}, kGreen);
    singleBack.gameObject().AddComponent<engine::Button>();
    auto& awaitable = singleBack.gameObject().AddComponent<AwaitableButton>();
    engine::Image& coinIcon = Panel(singleBack.gameObject(), "Coin", {-110, 0}, {90, 90}, engine::Color::White(), false);
    if (skinCurrency && skinCurrency->currencyImage)
      coinIcon.SetSprite(std::const_pointer_cast<engine::Sprite>(skinCurrency->currencyImage));
    engine::Text& singleText = Label(singleBack.gameObject(), "Amount", {50, 0}, {240, 120}, 64, kInk, "");
    DoubleCoinHandler& doubleCoin = BuildDoubleCoin(go, skinCurrency, currencyManager, ads);

    auto& flights =
        go.AddComponent<RankUpdateTransportableHandler>(skinCurrency ? skinCurrency->currencyImage : nullptr);
    UpdateRankPopup::Parts p;
    p.rankManager = rankManager;
    p.inGameConfig = inGameConfig;
    p.medalSlot = &slot;
    p.gauge = &gauge;
    p.filledGauge = &filled;
    p.expPlusText = &plusKey;
    p.rankUpText = &title;
    p.unlockTextPoint = &point;
    p.unlockedLineTemplate = LineTemplate();
    p.transportHandler = &flights;
    p.doubleCoinHandler = &doubleCoin;
    p.coin = skinCurrency;
    p.singleCoinObject = &single;
    p.singleCoinButton = &awaitable;
    p.singleCoinText = &singleText;
    auto& popup = go.AddComponent<UpdateRankPopup>(std::move(p));
    popup.SetId(UpdateRankPopup::kId);
  });
}

}  // namespace zolt

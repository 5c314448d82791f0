/*
 * Builds the rank medal and the rank-up popup as object trees and wires their components together.
 * BuildRankMedal creates a medal straight under a parent, whereas UpdateRankPopupTemplate returns
 * a prefab whose builder runs later. That builder lays out the card, the gauge, the title and two
 * ways to collect coins, then passes pointers to them to UpdateRankPopup through Parts. The small
 * helpers make the coin buttons, the currency picture and the line for an unlocked skin.
 */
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
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"

namespace zolt {

namespace {
using style::Box;
using style::Font;
namespace color = style::color;

// Shared by the single collect button and the take button, so the two look alike.
style::ButtonOptions CoinButton(style::ButtonKind kind) {
  style::ButtonOptions opts = ButtonOptionsOf(kind, nullptr, style::icon::kSkinCoin, Font::Title);
  // Gives the button a label to hold the amount; the callers pass that label on to the code that
  // fills it.
  opts.text = "0";
  return opts;
}

// The currency's own picture where it has one.
void UseCurrencyPicture(engine::Image* icon, const Korvi::Currency::CurrencyType* currency) {
  // With no currency or no picture the icon keeps the skin coin it was built with.
  if (icon && currency && currency->currencyImage)
    icon->SetSprite(std::const_pointer_cast<engine::Sprite>(currency->currencyImage));
}

engine::Prefab LineTemplate() {
  return engine::Prefab("SkinUnlockedText", [](engine::GameObject& go) {
    // The same size as the popup's UnlockPoint, 700 by 170.
    engine::RectTransform::Ensure(go).SetSizeDelta({700, 170});
    style::RoundedFill(Box(go, "Back", {0, 0}, {700, 170}), color::kRaised, style::radius::kMedium);
    engine::GameObject& thumbObject = Box(go, "Thumbnail", {-260, 0}, {136, 136});
    auto& thumb = thumbObject.AddComponent<engine::Image>();
    thumb.SetPreserveAspect(true);
    // The thumbnail is just a picture and should not take pointer hits.
    thumb.SetRaycastTarget(false);
    style::Label(go, "Text", {80, 0}, {480, 130}, Font::Body, color::kText, "rank_up_skin_unlocked").SetWordWrap(true);
    go.AddComponent<SkinUnlockedText>(&thumb);
  });
}

// Take the reward, or double it with a rewarded ad: two buttons side by side where
// the single collect button stands.
DoubleCoinHandler& BuildDoubleCoin(engine::GameObject& go, const Korvi::Currency::CurrencyType* currency,
                                   Korvi::Currency::ICurrencyManager* currencyManager, AdsManager* ads) {
  // Centred where SingleCoin stands. The buttons are 400 wide at -220 and 220, so they cover -420
  // to -20 and 20 to 420: a gap of 40, within the 860 of this box.
  engine::GameObject& choice = Box(go, "DoubleCoin", {0, -520}, {860, 160});
  style::StyledButton takeParts =
      style::MakeButton(choice, "take_button", {-220, 0}, {400, 150}, CoinButton(style::ButtonKind::Primary));
  UseCurrencyPicture(takeParts.icon, currency);
  engine::Button& take = *takeParts.button;
  engine::Text& takeText = *takeParts.label;

  style::ButtonOptions watchOpts;
  watchOpts.kind = style::ButtonKind::Secondary;
  style::StyledButton watchParts = style::MakeButton(choice, "double_button", {220, 0}, {400, 150}, watchOpts);
  engine::Button& watch = *watchParts.button;
  // Content and Waiting share one place and size on the button, so they are meant to be seen one
  // at a time.
  engine::GameObject& content = Box(watch.gameObject(), "Content", {0, 0}, {352, 102});
  UseCurrencyPicture(&style::Icon(content, "Coin", {-126, 0}, 72, style::icon::kSkinCoin), currency);
  engine::Text& doubleText = style::Label(content, "Amount", {44, 0}, {250, 102}, Font::Title, color::kAccent);
  engine::GameObject& waiting = Box(watch.gameObject(), "Waiting", {0, 0}, {352, 102});
  style::Label(waiting, "Text", {0, 0}, {352, 102}, Font::Body, color::kText, "surprise_reward_ad_waiting");
  // Starts hidden, or its text would lie over the coin and the amount.
  waiting.SetActive(false);
  auto& ad = watch.gameObject().AddComponent<RewardedAdButton>();
  // Receives both faces and the button itself, so the ad component can work on all three.
  ad.SetParts(ads, &waiting, &content, &watch);
  watch.gameObject().AddComponent<RewardedAdsViewEventLogger>();

  auto& handler = choice.AddComponent<DoubleCoinHandler>();
  // The handler gets the two labels as well as the buttons, since the amounts are not known while
  // building.
  handler.SetParts({currencyManager, &take, &takeText, &ad, &doubleText});
  return handler;
}

}  // namespace

// Makes a medal of the given size and returns its component. The picture, rim and number hang
// under an inner object, so RankMedal can scale that image while the root keeps its own scale and
// is what gets moved to another parent.
RankMedal& BuildRankMedal(engine::GameObject& parent, UIFrame* frame, engine::Vec2 pos, float size) {
  engine::GameObject& go = Box(parent, "rank_medal", pos, {size, size});
  engine::GameObject& imageObject = Box(go, "Medal", {0, 0}, {size, size});
  auto& image = imageObject.AddComponent<engine::Image>();
  image.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Disc()));
  image.SetColor(color::kSecondary);
  // The button sits on the disc itself, the object that is drawn and pressed.
  auto& button = imageObject.AddComponent<engine::Button>();
  imageObject.AddComponent<ButtonEventLogger>(UserActivityActionId::CLICK_RANK, 0);
  // A gold rim makes it a medal rather than a dot.
  auto& rim = Box(imageObject, "Rim", {0, 0}, {size, size}).AddComponent<engine::Image>();
  rim.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Ring(0.12f)));
  rim.SetColor(color::kAccent);
  // The rim covers the whole disc, so it must let presses through to the button.
  rim.SetRaycastTarget(false);
  engine::Text& rank = style::Label(imageObject, "Rank", {0, 0}, {size * 0.7f, size * 0.6f}, Font::Title, color::kText);
  // Text follows the medal's size: at 200 the font is 84 in a label of 140 by 120.
  rank.SetFontSize(size * 0.42f);
  // Stands until SetRankText is called.
  rank.SetText("1");
  return go.AddComponent<RankMedal>(frame, &image, &rank, &button);
}

engine::Prefab UpdateRankPopupTemplate(RankManager* rankManager, InGameConfig* inGameConfig,
                                       const Korvi::Currency::CurrencyType* skinCurrency,
                                       Korvi::Currency::ICurrencyManager* currencyManager, AdsManager* ads) {
  // The pointers are copied into the builder, which runs after this function returns, so what they
  // point to must still exist then.
  return engine::Prefab("UpdateRankPopup", [rankManager, inGameConfig, skinCurrency, currencyManager,
                                            ads](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    // The popup's card behind the medal, the gauge and the reward.
    style::MakePanel(go, "Panel", {0, 10}, {960, 1420});
    // An empty place of 260 by 260; nothing is drawn here.
    engine::GameObject& slot = Box(go, "MedalSlot", {0, 300}, {260, 260});
    // The popup puts the medal in the middle; the gauge and its count sit under it.
    engine::GameObject& gauge = Box(go, "Gauge", {0, -160}, {760, 56});
    style::RoundedFill(Box(gauge, "Back", {0, 0}, {760, 56}), color::kRaised, style::radius::kSmall);
    // Smaller than its back by 20 across and 16 down, which leaves a border of 10 at the sides and
    // 8 above and below.
    auto& filled = Box(gauge, "Filled", {0, 0}, {740, 40}).AddComponent<engine::Image>();
    filled.SetColor(color::kAccent);
    filled.SetRaycastTarget(false);
    // The bar grows through its fill amount, so its rectangle stays the same.
    filled.SetFillMethod(engine::FillMethod::Horizontal);
    engine::Text& plus = style::Label(go, "Plus", {0, -250}, {700, 90}, Font::Heading, color::kText);
    auto& plusKey = plus.gameObject().AddComponent<engine::LocalizedText>();
    // Set through the localized text, not the label, so the number goes in as an argument of the
    // translated phrase. The popup gets this component for later amounts.
    plusKey.Set("rank_blocks_plus", int64_t{0});
    // High on the card: the medal grows and climbs under it as skins unlock.
    engine::GameObject& title = Box(go, "RankUp", {0, 630}, {860, 120});
    style::Label(title, "Text", {0, 0}, {860, 120}, Font::Title, color::kAccent, "rank_up_title").SetFontSize(96);
    // Has no picture of its own; it marks where the lines for unlocked skins belong.
    engine::GameObject& point = Box(go, "UnlockPoint", {0, -180}, {700, 170});
    engine::GameObject& single = Box(go, "SingleCoin", {0, -520}, {420, 160});
    style::StyledButton singleParts =
        style::MakeButton(single, "Button", {0, 0}, {420, 150}, CoinButton(style::ButtonKind::Primary));
    UseCurrencyPicture(singleParts.icon, skinCurrency);
    // Placed on the button's own object; the popup receives this wrapper, not the plain button.
    auto& awaitable = singleParts.object().AddComponent<AwaitableButton>();
    engine::Text& singleText = *singleParts.label;
    DoubleCoinHandler& doubleCoin = BuildDoubleCoin(go, skinCurrency, currencyManager, ads);

    // Without a currency there is no picture to fly, and the handler gets null.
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
    // A prefab rather than a built object, so the popup can make as many lines as it needs.
    p.unlockedLineTemplate = LineTemplate();
    p.transportHandler = &flights;
    p.doubleCoinHandler = &doubleCoin;
    p.coin = skinCurrency;
    p.singleCoinObject = &single;
    p.singleCoinButton = &awaitable;
    p.singleCoinText = &singleText;
    // Comes after all the parts exist, since the component takes over the finished Parts by move.
    auto& popup = go.AddComponent<UpdateRankPopup>(std::move(p));
    popup.SetId(UpdateRankPopup::kId);
  });
}

}  // namespace zolt

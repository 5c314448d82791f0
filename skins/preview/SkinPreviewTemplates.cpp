/*
 * Defines the prefabs for the skin preview popup and the popup that follows a purchase. Each
 * builder lambda creates the object tree first, gathers pointers to the pieces in a Parts struct
 * and then adds the component that drives them, so a piece has to exist before the component that
 * uses it. In the preview popup the chain runs from stage to popup, then to the purchase view, and
 * last to the unlock panel, which needs both the popup and the view. Texts that depend on the skin
 * are left for those components to fill in.
 */
#include "skins/preview/SkinPreviewTemplates.h"

#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioClipLibrary.h"
#include "framework/economy/currency/CurrencyType.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"
#include "skins/preview/SkinPreview.h"
#include "skins/preview/SkinPreviewPopup.h"
#include "skins/preview/SkinPreviewStage.h"
#include "skins/preview/SkinPreviewUnlockInfo.h"
#include "skins/preview/ThemePurchasedPopup.h"
#include "skins/preview/UnlockByPurchaseView.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {
using style::Box;
using style::Font;
namespace color = style::color;

// A rounded chip that lets touches through.
engine::Image& Chip(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size, engine::Color c) {
  return style::RoundedFill(Box(parent, name, pos, size), c, style::radius::kMedium);
}
}  // namespace

engine::Prefab SkinPreviewPopupTemplate(SkinUiServices services) {
  // The services are captured by value, since the builder can run after this function has
  // returned.
  return engine::Prefab("SkinPreviewPopup", [services](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    // The panel is smaller than the 1080 x 1920 root, leaving 50 units free at each side and 140
    // above and below.
    engine::GameObject& root = style::MakePanel(go, "Panel", {0, 0}, {980, 1640}).object();
    engine::Text& name = style::Label(root, "Name", {0, 730}, {700, 100}, Font::Title, color::kText);
    auto& nameKey = name.gameObject().AddComponent<engine::LocalizedText>();

    engine::GameObject& previewHolder = Box(root, "Preview", {0, 160}, {900, 1000});
    // The stage gets the same size as its holder; change both together, because the stage clips
    // its content to the size passed here.
    SkinPreview& stage = BuildSkinPreviewStage(previewHolder, {900, 1000});
    engine::GameObject& loading = Box(root, "Loading", {0, 160}, {300, 80});
    style::Label(loading, "Text", {0, 0}, {300, 80}, Font::Heading, color::kMutedText).SetText("...");
    // Hidden by default; OpenImpl shows it only for a skin that is still loading.
    loading.SetActive(false);

    engine::Button& close =
        *style::MakeButton(root, "Close", {400, 730}, {style::kMinTouch, style::kMinTouch},
                           ButtonOptionsOf(style::ButtonKind::Secondary, nullptr, style::icon::kClose))
             .button;
    close.gameObject().AddComponent<BackButton>();

    SkinPreviewPopup::Parts pp;
    pp.services = services;
    pp.stage = &stage;
    // The popup scales the holder, while SkinPreview switches its own object below it on and off,
    // so the two effects don't interfere.
    pp.previewTransform = &previewHolder;
    pp.loadingUI = &loading;
    pp.nameStringEvent = &nameKey;
    pp.purchaseCompleteSound = Korvi::AudioClipLibrary::Default().Find("skin_purchase");
    auto& popup = go.AddComponent<SkinPreviewPopup>(pp);
    popup.SetId(SkinPreviewPopup::kId);
    popup.closeByBlocker = true;
    close.onClick.AddListener([&popup] { popup.CloseSelf(); });

    // The unlock panel under the stage.
    engine::GameObject& info = Box(root, "UnlockInfo", {0, -560}, {900, 420});
    engine::GameObject& scoreBonus = Box(info, "ScoreBonus", {0, 140}, {900, 80});
    style::Label(scoreBonus, "Title", {-230, 0}, {400, 80}, Font::Body, color::kMutedText, "skin_preview_score_bonus");
    engine::Text& before = style::Label(scoreBonus, "Before", {70, 0}, {160, 80}, Font::Heading, color::kMutedText);
    style::Label(scoreBonus, "Arrow", {180, 0}, {60, 80}, Font::Heading, color::kMutedText).SetText("\u2192");
    engine::Text& after = style::Label(scoreBonus, "After", {300, 0}, {180, 80}, Font::Title, color::kAccent);

    engine::GameObject& locked = Box(info, "Locked", {0, -40}, {900, 200});
    Chip(locked, "Back", {0, 0}, {700, 140}, color::kRaised);
    style::Icon(locked, "LockIcon", {-290, 0}, 64, style::icon::kLock, color::kMutedText);
    engine::Text& unlockOn = style::Label(locked, "UnlockOn", {40, 0}, {560, 120}, Font::Heading, color::kText);
    auto& unlockKey = unlockOn.gameObject().AddComponent<engine::LocalizedText>();
    // Only the key is fixed here; SetSkinState supplies the rank as the argument each time a
    // locked skin is shown.
    unlockKey.Set("skin_unlock_at_rank", std::string());

    engine::GameObject& purchasable = Box(info, "Purchasable", {0, -40}, {900, 200});
    engine::GameObject& viewObject = Box(purchasable, "UnlockByPurchase", {0, 0}, {900, 200});
    style::ButtonOptions buyOpts = ButtonOptionsOf(style::ButtonKind::Primary, nullptr, style::icon::kCoin);
    // A literal text in place of a localization key, because this label carries the price and is
    // handed to the view as priceText.
    buyOpts.text = "0";
    style::StyledButton buyParts = style::MakeButton(viewObject, "purchase_button", {0, 0}, {400, 140}, buyOpts);
    engine::Button& buy = *buyParts.button;
    engine::Text& price = *buyParts.label;
    // The currency's own picture, untinted.
    engine::Image& currency = *buyParts.icon;
    UnlockByPurchaseView::Parts vp;
    // Without an ads manager no ad button is built, and the view's two ad-related parts are left
    // unset here.
    if (services.adsManager) {
      // The coins an ad adds, beside the buy button.
      style::StyledButton watchParts =
          style::MakeButton(viewObject, "ad_button", {220, 0}, {400, 140}, ButtonOptionsOf(style::ButtonKind::Secondary));
      engine::Button& watch = *watchParts.button;
      engine::GameObject& content = Box(watch.gameObject(), "Content", {0, 0}, {352, 92});
      // Prefers the picture from the coin record and falls back to the style icon when the record
      // or its picture is null. The cast is needed because the record holds the sprite as const.
      style::Icon(content, "Coin", {-130, 0}, 64, style::icon::kCoin)
          .SetSprite(services.coin && services.coin->currencyImage
                         ? std::const_pointer_cast<engine::Sprite>(services.coin->currencyImage)
                         : style::Icons::Get(style::icon::kCoin));
      engine::Text& reward = style::Label(content, "Reward", {40, 0}, {260, 92}, Font::Heading, color::kAccent);
      engine::GameObject& waiting = Box(watch.gameObject(), "Waiting", {0, 0}, {352, 92});
      style::Label(waiting, "Text", {0, 0}, {352, 92}, Font::Body, color::kText, "surprise_reward_ad_waiting");
      // Content and Waiting fill the same 352 x 92 box, so only one should be active; the button
      // begins with the reward showing.
      waiting.SetActive(false);
      auto& ad = watch.gameObject().AddComponent<RewardedAdButton>();
      ad.SetParts(services.adsManager, &waiting, &content, &watch);
      watch.gameObject().AddComponent<RewardedAdsViewEventLogger>();
      // Switched off once its components are in place, so a newly built panel starts with the buy
      // button alone.
      watch.gameObject().SetActive(false);
      vp.rewardAmountText = &reward;
      vp.rewardedAdButton = &ad;
    }
    vp.priceText = &price;
    vp.unlockCurrencyImage = &currency;
    vp.unlockButton = &buy;
    vp.currencyManager = services.currencyManager;
    auto& view = viewObject.AddComponent<UnlockByPurchaseView>(vp);
    popup.AddGameObjectEntry("purchase_button", buy.gameObject());

    engine::GameObject& purchased = Box(info, "Purchased", {0, 140}, {900, 80});
    style::Label(purchased, "Owned", {0, 0}, {900, 80}, Font::Heading, color::kAccent, "skin_preview_owned");
    engine::GameObject& select = Box(info, "Select", {0, -40}, {900, 200});
    engine::Button& selectButton =
        *style::MakeButton(select, "select_button", {0, 0}, {420, 140},
                           ButtonOptionsOf(style::ButtonKind::Primary, "skin_preview_select"))
             .button;
    // The skin in use: a plain chip with a check, nothing to press.
    engine::GameObject& selected = Box(select, "Selected", {0, 0}, {420, 140});
    Chip(selected, "Back", {0, 0}, {420, 140}, color::kRaised);
    style::Icon(selected, "Check", {-150, 0}, 64, style::icon::kCheck, color::kAccent);
    style::Label(selected, "Label", {40, 0}, {300, 110}, Font::Heading, color::kText, "skin_preview_selected");

    SkinPreviewUnlockInfo::Parts ip;
    ip.popup = &popup;
    ip.scoreBonus = &scoreBonus;
    ip.locked = &locked;
    ip.purchasable = &purchasable;
    ip.purchased = &purchased;
    ip.select = &select;
    ip.selectedObject = &selected;
    ip.skinBonusBefore = &before;
    ip.skinBonusAfter = &after;
    ip.localizedUnlockOn = &unlockKey;
    ip.selectButton = &selectButton;
    ip.unlockByPurchaseView = &view;
    // Added last: it subscribes to the popup and the purchase view and toggles the boxes built
    // above, so all those pointers must be set by now.
    info.AddComponent<SkinPreviewUnlockInfo>(ip);
  });
}

engine::Prefab ThemePurchasedPopupTemplate() {
  // Nothing is captured; TryPurchaseCurrentSkin passes the skin and the two bonus totals in the
  // property bag when it opens the popup.
  return engine::Prefab("ThemePurchasedPopup", [](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    engine::GameObject& root = style::MakePanel(go, "Panel", {0, 0}, {760, 860}).object();
    style::Label(root, "Title", {0, 330}, {680, 100}, Font::Title, color::kAccent, "theme_purchased_title");
    engine::GameObject& thumbObject = Box(root, "Thumbnail", {0, 90}, {300, 300});
    auto& thumb = thumbObject.AddComponent<engine::Image>();
    // Keeps the picture's proportions inside the square: one twice as wide as high is drawn 300 x
    // 150.
    thumb.SetPreserveAspect(true);
    thumb.SetRaycastTarget(false);
    engine::Text& counter = style::Label(root, "Counter", {0, -150}, {600, 120}, Font::Display, color::kAccent);
    // The holder is passed on separately as buttonTransform, so it can be moved or scaled without
    // changing the button's own transform.
    engine::GameObject& okHolder = Box(root, "OkHolder", {0, -320}, {360, 120});
    engine::Button& ok =
        *style::MakeButton(okHolder, "Ok", {0, 0}, {360, 120}, ButtonOptionsOf(style::ButtonKind::Primary, "message_popup_ok"))
             .button;
    ok.gameObject().AddComponent<BackButton>();
    ThemePurchasedPopup::Parts p;
    p.counterText = &counter;
    p.buttonTransform = &okHolder;
    p.image = &thumb;
    p.okButton = &ok;
    auto& popup = go.AddComponent<ThemePurchasedPopup>(p);
    // This id must equal SkinPreviewPopup::kPurchasedPopupId, or the request after a purchase
    // won't find this popup.
    popup.SetId(ThemePurchasedPopup::kId);
  });
}

}  // namespace zolt

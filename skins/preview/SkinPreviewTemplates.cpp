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
#include "skins/ui/SkinUiBuild.h"
#include "features/ui/ItemIcons.h"
#include "features/ui/Palette.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {
using skinui::Box;
using skinui::Label;
using skinui::Panel;
using skinui::TextButton;

using palette::kPanel;
using palette::kInk;
using palette::kGreen;
using palette::kGold;
const engine::Color kGrey{0.45f, 0.47f, 0.55f, 1};
const engine::Color kBlue{0.3f, 0.5f, 0.95f, 1};
}  // namespace

engine::Prefab SkinPreviewPopupTemplate(SkinUiServices services) {
  return engine::Prefab("SkinPreviewPopup", [services](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    engine::Image& panel = Panel(go, "Panel", {0, 0}, {980, 1640}, kPanel);
    engine::GameObject& root = panel.gameObject();
    engine::Text& name = Label(root, "Name", {0, 740}, {900, 90}, 64, kInk, "");
    auto& nameKey = name.gameObject().AddComponent<engine::LocalizedText>();

    engine::GameObject& previewHolder = Box(root, "Preview", {0, 160}, {900, 1000});
    SkinPreview& stage = BuildSkinPreviewStage(previewHolder, {900, 1000});
    engine::GameObject& loading = Box(root, "Loading", {0, 160}, {300, 80});
    Label(loading, "Text", {0, 0}, {300, 80}, 40, kInk, "", "...");
    loading.SetActive(false);

    engine::Button& close = TextButton(root, "Close", {400, 740}, {110, 110}, kGrey, "", 56);
    close.gameObject().AddComponent<BackButton>();
    close.gameObject().GetComponentInChildren<engine::Text>(true)->SetText("X");

    SkinPreviewPopup::Parts pp;
    pp.services = services;
    pp.stage = &stage;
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
    Label(scoreBonus, "Title", {-250, 0}, {360, 80}, 40, kInk, "skin_preview_score_bonus");
    engine::Text& before = Label(scoreBonus, "Before", {60, 0}, {160, 80}, 44, kGrey, "");
    Label(scoreBonus, "Arrow", {170, 0}, {60, 80}, 44, kInk, "", ">");
    engine::Text& after = Label(scoreBonus, "After", {290, 0}, {160, 80}, 48, kGold, "");

    engine::GameObject& locked = Box(info, "Locked", {0, -40}, {900, 200});
    Panel(locked, "Back", {0, 0}, {700, 150}, kGrey);
    engine::Text& unlockOn = Label(locked, "UnlockOn", {0, 0}, {680, 150}, 46, kInk, "");
    auto& unlockKey = unlockOn.gameObject().AddComponent<engine::LocalizedText>();
    unlockKey.Set("skin_unlock_at_rank", std::string());

    engine::GameObject& purchasable = Box(info, "Purchasable", {0, -40}, {900, 200});
    engine::GameObject& viewObject = Box(purchasable, "UnlockByPurchase", {0, 0}, {900, 200});
    engine::Button& buy = TextButton(viewObject, "purchase_button", {0, 0}, {400, 150}, kGreen, "", 52);
    engine::Text& price = *buy.gameObject().GetComponentInChildren<engine::Text>(true);
    price.transform().SetLocalPosition({30, 0, 0});
    engine::Image& currency = Panel(buy.gameObject(), "Currency", {-130, 0}, {70, 70}, engine::Color::White(), false);
    UnlockByPurchaseView::Parts vp;
    if (services.adsManager) {
      // The coins an ad adds, beside the buy button.
      engine::Button& watch = TextButton(viewObject, "ad_button", {220, 0}, {400, 150}, kBlue, "", 52);
      engine::GameObject& content = watch.gameObject().GetComponentInChildren<engine::Text>(true)->gameObject();
      engine::Text& reward = *content.GetComponent<engine::Text>();
      reward.SetColor(kGold);
      reward.transform().SetLocalPosition({30, 0, 0});
      engine::Image& coin = Panel(content, "Coin", {-130, 0}, {70, 70}, engine::Color::White(), false);
      coin.SetRaycastTarget(false);
      coin.SetSprite(services.coin && services.coin->currencyImage
                         ? std::const_pointer_cast<engine::Sprite>(services.coin->currencyImage)
                         : ItemIcons::Coin());
      engine::GameObject& waiting = Box(watch.gameObject(), "Waiting", {0, 0}, {400, 150});
      Label(waiting, "Text", {0, 0}, {380, 150}, 40, kInk, "surprise_reward_ad_waiting");
      waiting.SetActive(false);
      auto& ad = watch.gameObject().AddComponent<RewardedAdButton>();
      ad.SetParts(services.adsManager, &waiting, &content, &watch);
      watch.gameObject().AddComponent<RewardedAdsViewEventLogger>();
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
    Label(purchased, "Owned", {0, 0}, {900, 80}, 44, kGold, "skin_preview_owned");
    engine::GameObject& select = Box(info, "Select", {0, -40}, {900, 200});
    engine::Button& selectButton = TextButton(select, "select_button", {0, 0}, {400, 150}, kGreen, "skin_preview_select");
    engine::GameObject& selected = Box(select, "Selected", {0, 0}, {400, 150});
    Panel(selected, "Back", {0, 0}, {400, 150}, kGrey);
    Label(selected, "Label", {0, 0}, {400, 150}, 48, kInk, "skin_preview_selected");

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
    info.AddComponent<SkinPreviewUnlockInfo>(ip);
  });
}

engine::Prefab ThemePurchasedPopupTemplate() {
  return engine::Prefab("ThemePurchasedPopup", [](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    engine::Image& panel = Panel(go, "Panel", {0, 0}, {760, 820}, kPanel);
    engine::GameObject& root = panel.gameObject();
    Label(root, "Title", {0, 320}, {700, 90}, 60, kGold, "theme_purchased_title");
    engine::Image& thumb = Panel(root, "Thumbnail", {0, 80}, {300, 300}, engine::Color::White(), false);
    engine::Text& counter = Label(root, "Counter", {0, -170}, {600, 120}, 84, kGold, "");
    engine::GameObject& okHolder = Box(root, "OkHolder", {0, -320}, {320, 120});
    engine::Button& ok = TextButton(okHolder, "Ok", {0, 0}, {320, 120}, kGreen, "message_popup_ok");
    ok.gameObject().AddComponent<BackButton>();
    ThemePurchasedPopup::Parts p;
    p.counterText = &counter;
    p.buttonTransform = &okHolder;
    p.image = &thumb;
    p.okButton = &ok;
    auto& popup = go.AddComponent<ThemePurchasedPopup>(p);
    popup.SetId(ThemePurchasedPopup::kId);
  });
}

}  // namespace zolt

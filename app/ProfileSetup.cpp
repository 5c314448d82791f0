/*
 * Puts the player's side of the home together: the profile popup, the rank-up step and two
 * notices. ProfileWidgets takes raw pointers out of the services once and returns a lambda that
 * runs later, when it is handed a home. There each popup template is registered under an id, and
 * the steps that show popups are added as child objects of the home's root. Every step goes before
 * the ThemeTutorial found on that root.
 */
#include "app/ProfileSetup.h"

#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/collection/CollectionRecords.h"
#include "home/dailychallenge/DailyChallengeRecord.h"
#include "home/profile/ProfilePopup.h"
#include "home/profile/ProfilePopupTemplate.h"
#include "home/rank/UpdateRank.h"
#include "home/screen/HelpPopupTemplate.h"
#include "home/screen/OncePopupInterrupter.h"
#include "home/screen/OncePopups.h"
#include "home/screen/UIScreenInterruptController.h"
#include "home/theme/ThemeTutorial.h"

namespace app {

namespace {

// Each of these ids is used twice below, to register a popup and to tell its interrupter which one
// to show, so both uses must stay the same.
constexpr const char* kNoticePopupId = "update_notice";
constexpr const char* kHomeHelpPopupId = "home_help";
// The lambda keeps the currencies pointer until the prefab builds its object, so it must still be
// valid then. Null is accepted: the popup is built with a null manager and a null coin.
engine::Prefab NoticePopupTemplate(Korvi::Currency::CurrencyAssets* currencies) {
  return engine::Prefab("UpdateNoticePopup", [currencies](engine::GameObject& go) {
    namespace style = zolt::style;
    style::PopupFrame(go, {900, 900}, "update_notice_title");
    style::Label(go, "Body", {0, 110}, {780, 260}, style::Font::Body, style::color::kText, "update_notice_body")
        .SetWordWrap(true);
    // The gift: coins on a chip.
    engine::GameObject& gift = style::Box(go, "Gift", {0, -120}, {420, 120});
    style::RoundedFill(gift, style::color::kRaised, style::radius::kMedium);
    style::Icon(gift, "Coin", {-140, 0}, 80, style::icon::kCoin);
    // Drawn text only: the popup component below is given the manager and the coin, but no amount.
    style::Label(gift, "Reward", {40, 0}, {280, 110}, style::Font::Title, style::color::kAccent).SetText("+500");
    engine::Button& ok = *style::MakeButton(go, "Ok", {0, -330}, {360, 120},
                                            style::ButtonOptionsOf(style::ButtonKind::Primary, "message_popup_ok"))
                              .button;
    Korvi::Currency::ICurrencyManager* manager = currencies ? &currencies->Manager() : nullptr;
    const Korvi::Currency::CurrencyType* coin = currencies ? &currencies->Get("coin") : nullptr;
    auto& popup = go.AddComponent<zolt::UpdateNoticePopup>(manager, coin);
    // The button sits under the popup's own object, so the listener can hold the component by
    // reference.
    ok.onClick.AddListener([&popup] { popup.CloseSelf(); });
  });
}

}  // namespace

// The builder owns nothing it captures, so the engine and the services must outlive it.
zolt::HomeScreen::WidgetBuilder ProfileWidgets(engine::Engine& engine, zolt::NormalGameServices& services) {
  zolt::RankManager* rank = services.rank.get();
  zolt::HighScoreManager* highScores = services.highScores.get();
  zolt::InGameConfig* config = services.config;
  Korvi::Currency::CurrencyAssets* currencies = services.currencies.get();
  return [&engine, rank, highScores, config, currencies](zolt::HomeScreen& home) {
    UIFrame& frame = home.Frame();
    engine::GameObject& root = *home.parts().root;
    home.AddPopup(zolt::ProfilePopup::kId,
                  zolt::ProfilePopupTemplate(rank, highScores, &zolt::DailyChallengeRecord::Instance()));

    // The rank-up after a Normal game, with the skins its ranks unlocked.
    auto* records = engine.PersistentScene().FindComponent<zolt::CollectionRecords>();
    zolt::UpdateRank::Parts rp;
    rp.uiFrame = &frame;
    rp.targetGameMode = zolt::GameMode::Normal;
    // A scene without collection records still gets its rank-up step, with a null lock manager.
    rp.itemLockManager = records ? records->Config().skins.itemLockManager : nullptr;
    rp.inGameConfig = config;
    rp.hidePanelAfterInterrupt = false;
    // These three stay on the home; the steps that leave it (the first-play guidance
    // and the theme tour, added later) come after them.
    const zolt::UIScreenInterrupter* tour = root.GetComponent<zolt::ThemeTutorial>();
    home.Interrupts().AddInterrupterBefore(root.AddChild("UpdateRank").AddComponent<zolt::UpdateRank>(rp), tour);

    home.AddPopup(kNoticePopupId, NoticePopupTemplate(currencies));
    home.Interrupts().AddInterrupterBefore(
        root.AddChild("UpdateNotice").AddComponent<zolt::UpdateNoticeInterrupter>(&frame, kNoticePopupId), tour);

    zolt::HelpPopupContent help;
    help.titleKey = "home_help_title";
    // The pages are localization keys, in reading order.
    help.pageKeys = {"home_help_page_1", "home_help_page_2"};
    home.AddPopup(kHomeHelpPopupId, zolt::HelpPopupTemplate(help));
    home.Interrupts().AddInterrupterBefore(
        root.AddChild("HomeHelp").AddComponent<zolt::HelpPopupInterrupter>(&frame, kHomeHelpPopupId, 1), tour);
  };
}

}  // namespace app

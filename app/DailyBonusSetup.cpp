/*
 * Loads the content of the home's daily features once and returns a builder that adds them to a
 * home screen. The builder registers the daily bonus, coin pouch, option and statistics popups,
 * places the side buttons that open them or the statistics screen, and attaches the components
 * that open some of them unasked. The loaded content is shared between the builder and its popup
 * recipes, whereas managers and services are held by plain pointer or reference and must outlive
 * every home built.
 */
#include "app/DailyBonusSetup.h"

#include <memory>
#include <string>

#include "app/AdsSetup.h"
#include "app/AudioSetup.h"
#include "core/records/HighScoreManager.h"
#include "core/scene/NormalGameServices.h"
#include "engine/assets/ContentLoader.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "home/coinpouch/CoinPouch.h"
#include "home/coinpouch/CoinPouchButton.h"
#include "home/coinpouch/CoinPouchPopup.h"
#include "home/dailybonus/DailyBonusData.h"
#include "home/dailybonus/DailyBonusInterrupter.h"
#include "home/dailybonus/DailyBonusPopup.h"
#include "home/dailybonus/DailyBonusPopupSlot.h"
#include "home/dailybonus/DailyBonusRewardView.h"
#include "home/dailybonus/DailyBonusTransportableHandler.h"
#include "home/dailybonus/DailyPopupTemplates.h"
#include "home/options/OptionPopup.h"
#include "home/options/OptionPopupTemplate.h"
#include "home/options/PushMessageController.h"
#include "home/screen/UIScreenInterruptController.h"
#include "home/statistics/Statistics.h"
#include "home/statistics/StatisticsScreenTemplate.h"
#include "home/statistics/StatisticsUIScreen.h"
#include "shell_base/ads/AdsPlacement.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "shell/widgets/BackButton.h"
#include "shell/widgets/PopupButton.h"

namespace app {

namespace {

namespace style = zolt::style;

// The popup that opens by itself has its own id, apart from the statistics screen, which the
// button opens under kScreenId.
constexpr const char* kStatisticsPopupId = "statistics_daily";

// What the run's daily features read, alive as long as any home scene.
struct DailyContent {
  std::unique_ptr<zolt::DailyBonusData> bonus;
  std::unique_ptr<zolt::CoinPouch> pouch;
  std::vector<zolt::AdsPlacement> bonusPlacements;
};

}  // namespace

// The currencies must already be set in services, since they are dereferenced at once. Config,
// high scores and rank may be null here; the builder checks the first two and leaves out what
// depends on them.
zolt::HomeScreen::WidgetBuilder DailyBonusWidgets(engine::Engine& engine, zolt::NormalGameServices& services) {
  // Shared ownership, because the builder and the popup recipes each keep a copy of the pointer
  // and may be destroyed in any order.
  auto content = std::make_shared<DailyContent>();
  content->bonus = std::make_unique<zolt::DailyBonusData>(
      zolt::DailyBonusData::Load(engine::ContentLoader::LoadJson(zolt::DailyBonusData::kContentFile)));
  Korvi::Currency::CurrencyAssets& currencies = *services.currencies;
  // The file supplies only part of what the pouch needs; the currency manager and the coin are
  // filled in by hand before the parts are moved into it.
  zolt::CoinPouch::Parts pouch = zolt::CoinPouch::Load(engine::ContentLoader::LoadJson(zolt::CoinPouch::kContentFile));
  pouch.currencyManager = &currencies.Manager();
  pouch.coinCurrency = &currencies.Get("coin");
  content->pouch = std::make_unique<zolt::CoinPouch>(std::move(pouch));
  // One placement for each day of the week-long cycle: day 1 gives id 201 with
  // rv_daily_bonus_x2_d1, and day 7 gives id 207 with rv_daily_bonus_x2_d7.
  for (int day = 1; day <= 7; ++day) content->bonusPlacements.push_back({200 + day, "rv_daily_bonus_x2_d" + std::to_string(day)});
  // This is read now and kept by the builder, so SetUpAds has to come first; otherwise the popups
  // are built with a null facade. The same holds for the audio controller and SetUpAudio.
  zolt::AdsManager* ads = AppAdsManager(engine);
  Korvi::AudioController* audio = AppAudioController(engine);
  const engine::ContentNode options = engine::ContentLoader::LoadJson("home/options.json");
  // Checked while the builder is being made, so a bad value shows at set-up and not when a player
  // opens the options. A plain host name passes; one followed by a port is refused for its colon.
  const std::string supportHost = options["supportHost"].AsString();
  // Only a host: the page's scheme and path are the game's own.
  if (supportHost.empty() || supportHost.find_first_of("/:?#@ \\") != std::string::npos)
    options["supportHost"].Fail("must be a bare host name");
  zolt::InGameConfig* config = services.config;
  zolt::HighScoreManager* highScores = services.highScores.get();
  zolt::RankManager* rank = services.rank.get();

  return [content, &currencies, ads, audio, supportHost, config, highScores, rank](zolt::HomeScreen& home) {
    UIFrame& frame = home.Frame();
    // Only a recipe is registered here. It captures the shared content by value, so the bonus
    // table stays alive for as long as the popup can still be built.
    home.AddPopup(zolt::DailyBonusInterrupter::kPopupId,
                  engine::Prefab("DailyBonusPopup", [content, &currencies, ads](engine::GameObject& go) {
                    zolt::BuildDailyBonusPopup(go, *content->bonus, content->bonusPlacements, currencies, ads);
                  }));
    home.AddPopup(zolt::CoinPouchButton::kPopupId,
                  engine::Prefab("CoinPouchPopup", [content, &currencies, ads](engine::GameObject& go) {
                    zolt::BuildCoinPouchPopup(go, *content->pouch, currencies, ads);
                  }));
    home.parts().root->AddChild("PushMessages").AddComponent<zolt::PushMessageController>();
    home.AddPopup(zolt::OptionPopup::kPopupId, engine::Prefab("OptionPopup", [audio, supportHost](engine::GameObject& go) {
                    zolt::BuildOptionPopup(go, audio, supportHost);
                  }));
    // Without a game config the popup stays registered, but nothing opens it at the start of the
    // home.
    if (config) {
      auto& bonus = home.parts().root->AddChild("DailyBonus").AddComponent<zolt::DailyBonusInterrupter>(frame, *config);
      // The home's interrupt controller decides when the interrupter gets its turn, so making the
      // component is not enough; it must be added there as well.
      home.Interrupts().AddInterrupter(bonus);
    }

    engine::GameObject& widgets = home.WidgetRoot();
    // The home's side buttons: tiles with an icon over their label, inside the margins.
    const zolt::style::ButtonOptions tile{.key = "options_button", .icon = zolt::style::icon::kOptions,
                                       .font = zolt::style::Font::Caption, .iconAbove = true};
    // PopupButton opens the popup by name, so popupName has to match the id under which the option
    // popup was added above.
    engine::Button& options = *zolt::style::MakeButton(widgets, "options_button", {-395, -410}, {200, 170}, tile).button;
    auto& optionsPopup = options.gameObject().AddComponent<zolt::PopupButton>();
    optionsPopup.uiFrame = &frame;
    optionsPopup.popupName = zolt::OptionPopup::kPopupId;
    engine::Button& pouchButton =
        *zolt::style::MakeButton(widgets, "coin_pouch_button", {420, 630}, {160, 130}, {.icon = zolt::style::icon::kPouch})
             .button;
    zolt::CoinPouchButton::Parts pouch;
    pouch.uiFrame = &frame;
    pouch.button = &pouchButton;
    // A plain pointer into the shared content, which the builder keeps alive.
    pouch.coinPouch = content->pouch.get();
    // The bonus factor on a chip over the pouch's top right corner: green up to x4,
    // red for the top factor.
    engine::GameObject& badge = zolt::style::Box(pouchButton.gameObject(), "badge", {30, 55}, {92, 52});
    pouch.badgeTransform = &badge.transform();
    pouch.badgeImage = &badge.AddComponent<engine::Image>();
    // The badge covers part of the button, so it must not catch the taps meant for the pouch.
    pouch.badgeImage->SetRaycastTarget(false);
    // The sprite source gives pointers to const, while the button's parts take non-const ones,
    // hence the casts here and on the next sprite.
    pouch.x4Sprite = std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Cell(style::color::kSuccess));
    pouch.x5Sprite = std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Cell(style::color::kDanger));
    pouch.bonusFactorText =
        &style::Label(badge, "factor", {0, 0}, {84, 48}, style::Font::Caption, style::color::kTextOnPrimary);
    pouchButton.gameObject().AddComponent<zolt::CoinPouchButton>(pouch);

    // The statistics screen, opened from the home and left by its own button.
    ScreenLayer* layer = frame.GetScreenLayer();
    // This leaves the whole builder, so without a screen layer or high scores the statistics
    // popup, its daily opening and the statistics button are missing too. Anything that does not
    // need statistics belongs above this line.
    if (!layer || !highScores) return;
    // The score is looked up through the callback for each date asked, so the graph is not tied to
    // the scores at build time.
    zolt::StatisticsUIScreen& statistics = zolt::BuildStatisticsScreen(
        layer->gameObject(), [highScores](const Korvi::DateTime& date) { return highScores->GetDailyHighScore(date); },
        rank);
    layer->AddScreen(statistics);
    // The layer knows the screen from here on, but it stays hidden until ShowScreen is called with
    // its id.
    statistics.gameObject().SetActive(false);
    // Top left, beside the title: the footer takes the bottom edge.
    engine::Button& back = *style::MakeButton(statistics.gameObject(), "back", {-400, 665}, {220, 100},
                                              style::ButtonOptionsOf(style::ButtonKind::Secondary, "statistics_back", style::icon::kBack, style::Font::Body))
                                .button;
    // Returns by showing the home screen by id, which works no matter which screen was open
    // before.
    back.onClick.AddListener([&frame] { frame.ShowScreen(zolt::HomeScreen::kScreenId); });
    // Ties the phone's back key to this button, so both ways out run the same listener.
    back.gameObject().AddComponent<zolt::BackButton>();
    // Once a UTC day the week's graph also opens by itself.
    auto dailyBest = [highScores](const Korvi::DateTime& date) { return highScores->GetDailyHighScore(date); };
    // The recipe takes its own copy of dailyBest, as the local one is gone when the popup is
    // built.
    home.AddPopup(kStatisticsPopupId, engine::Prefab("StatisticsPopup", [dailyBest](engine::GameObject& go) {
                    go.AddComponent<UIPopup>().closeByBlocker = true;
                    zolt::BuildStatisticsPopup(go, dailyBest);
                  }));
    // The component gets the opening as a callback, so it needs to know neither the frame nor the
    // popup's id.
    home.parts().root->AddChild("Statistics").AddComponent<zolt::Statistics>([&frame] {
      frame.ShowPopup(kStatisticsPopupId);
    });
    engine::Button& open = *zolt::style::MakeButton(widgets, "statistics_button", {-400, 630}, {200, 120},
                                                    {.key = "footer_statistics", .icon = zolt::style::icon::kStats,
                                                     .font = zolt::style::Font::Caption})
                                .button;
    // Opens the full screen, not the daily popup; the screen was added to the layer above, so the
    // id is known by the time the button can be pressed.
    open.onClick.AddListener([&frame] { frame.ShowScreen(zolt::StatisticsUIScreen::kScreenId); });
  };
}

}  // namespace app

#include "core/result/ResultScreens.h"

#include <memory>
#include <string>

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GamePlayLoader.h"
#include "core/gameflow/NormalGameOverHandler.h"
#include "core/gameflow/NumberGameOverHandler.h"
#include "core/records/HighScoreManager.h"
#include "core/result/GameOverFooterUI.h"
#include "core/result/InGameCoinCounter.h"
#include "core/result/NormalGameOverUI.h"
#include "core/result/NumberGameOverUI.h"
#include "core/result/ScoreBonusEntry.h"
#include "core/scene/NormalGameHud.h"
#include "core/scene/NormalGameServices.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/counters/NumberFormat.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"

namespace zolt {

const AdsPlacement ResultScreens::kResultInterstitial{2001, "game_result"};
const AdsPlacement ResultScreens::kDoubleCoin{2002, "double_coin"};
const AdsPlacement ResultScreens::kRestartInterstitial{2003, "result_restart"};

namespace {

using KorviCorp::UI::UIElementGroup;

// Maps a transition group's progress onto the alpha of the subtree it fades; a
// subtree that is not fully on takes no touches.
class GroupFader : public engine::Component {
 public:
  GroupFader(UIElementGroup& group, engine::CanvasGroup& canvasGroup) : group_(group), canvasGroup_(canvasGroup) {}

 protected:
  void Awake() override {
    sub_ = group_.Subscribe([this](float p) {
      canvasGroup_.SetAlpha(p);
      canvasGroup_.blocksRaycasts = p >= 1;
      canvasGroup_.interactable = p >= 1;
    });
  }
  void OnDestroy() override { sub_ = {}; }

 private:
  UIElementGroup& group_;
  engine::CanvasGroup& canvasGroup_;
  engine::Subscription sub_;
};

engine::RectTransform& Rect(engine::GameObject& go, engine::Vec2 pos, engine::Vec2 size) {
  auto& rt = go.AddComponent<engine::RectTransform>();
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return rt;
}

// A panel that fades in and out as one group.
UIElementGroup& FadingPanel(engine::GameObject& go) {
  auto& cg = go.AddComponent<engine::CanvasGroup>();
  auto& group = go.AddComponent<UIElementGroup>();
  go.AddComponent<GroupFader>(group, cg);
  return group;
}

engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vec2 pos, float fontSize,
                    engine::Color color = engine::Color::White()) {
  auto& go = parent.AddChild(name);
  Rect(go, pos, {1000, fontSize * 1.6f});
  auto& text = go.AddComponent<engine::Text>();
  text.SetFontSize(fontSize);
  text.SetColor(color);
  text.SetRichText(true);
  // Labels are wider than the buttons they sit on: a label that took touches
  // would give a press beside its button to that button.
  text.SetRaycastTarget(false);
  return text;
}

engine::LocalizedText& Localized(engine::Text& text, const char* key) {
  auto& l = text.gameObject().AddComponent<engine::LocalizedText>();
  if (key) l.Set(key);
  return l;
}

// The coin of the currency tables drawn where a label writes <sprite=0>.
void CoinIcon(engine::Text& text, const Korvi::Currency::CurrencyType* coin) {
  if (coin && coin->currencyImage)
    text.spriteAsset().push_back({"coin", std::const_pointer_cast<engine::Sprite>(coin->currencyImage)});
}

// A bonus row of the report: the bonus's name with its points.
engine::Prefab BonusEntryTemplate() {
  return engine::Prefab("BonusRow", [](engine::GameObject& go) {
    Rect(go, {0, 0}, {900, 70});
    auto& text = go.AddComponent<engine::Text>();
    text.SetFontSize(54);
    text.SetColor({0.85f, 0.87f, 0.95f, 1});
    text.SetRaycastTarget(false);
    auto& label = go.AddComponent<engine::LocalizedText>();
    go.AddComponent<ScoreBonusEntry>(label, std::vector<ScoreBonusEntry::IdLocalizePair>{{"skin", "result_bonus_skin"}});
  });
}

engine::Button& ButtonBox(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                          engine::Color color, const char* key) {
  auto& go = parent.AddChild(name);
  Rect(go, pos, size);
  auto& img = go.AddComponent<engine::Image>();
  img.SetColor(color);
  auto& button = go.AddComponent<engine::Button>();
  if (key) Localized(Label(go, "Text", {0, 0}, 50), key);
  return button;
}

void Backdrop(engine::GameObject& go) {
  auto& img = go.AddComponent<engine::Image>();
  img.SetColor({0.05f, 0.06f, 0.12f, 0.82f});
}

const engine::Color kGreen{0.25f, 0.72f, 0.38f, 1};
const engine::Color kBlue{0.24f, 0.48f, 0.9f, 1};
const engine::Color kGrey{0.4f, 0.42f, 0.5f, 1};

}  // namespace

NormalGameOverUI* ResultScreens::BuildNormal(engine::GameObject& canvas, AdsManager* ads) {
  auto& screen = canvas.AddChild("NormalResult");
  auto& screenRect = screen.AddComponent<engine::RectTransform>();
  screenRect.SetAnchors({0, 0}, {1, 1});
  screenRect.SetSizeDelta({0, 0});
  Backdrop(screen);
  NormalGameOverUI::Parts p;
  p.screenGroup = &FadingPanel(screen);
  // The game screen's coin counter (built before the result, when the mode has one).
  IInGameCoinCounter* coinCounter = canvas.GetComponentInChildren<IInGameCoinCounter>(true);
  p.coinUi = coinCounter;

  auto& scorePanel = screen.AddChild("ScorePanel");
  p.scorePanel = &Rect(scorePanel, {0, 380}, {1000, 500});
  p.scoreGroup = &FadingPanel(scorePanel);
  p.scoreLabel = &Localized(Label(scorePanel, "Label", {0, 140}, 80), NormalGameOverUI::kScoreKey);
  engine::Text& number = Label(scorePanel, "Score", {0, -20}, 190);
  p.scoreText = &number.gameObject().AddComponent<CounterText>();
  NormalGameServices* services = NormalGameServices::Current();
  if (services && services->highScores) {
    // The all-time best, already holding this game's score when it beat it. Its
    // digits are grouped as the counters above and below it group theirs.
    engine::Text& best = Label(scorePanel, "Best", {0, -180}, 56, {0.85f, 0.87f, 0.95f, 1});
    auto& bestText = Localized(best, nullptr);
    struct BestFollower : engine::Component {
      BestFollower(engine::LocalizedText& t, HighScoreManager& h) : text(t), scores(h) { Show(); }
      void LateUpdate() override {
        if (scores.GlobalHighScore().Value() != shown) Show();
      }
      void Show() {
        shown = scores.GlobalHighScore().Value();
        text.Set("result_best_line", NumberFormat::Format(shown, "N0"));
      }
      engine::LocalizedText& text;
      HighScoreManager& scores;
      int shown = -1;
    };
    best.gameObject().AddComponent<BestFollower>(bestText, *services->highScores);
  }
  auto& rows = screen.AddChild("BonusReport");
  Rect(rows, {0, 60}, {600, 70});
  p.bonusReport = &rows;
  p.bonusEntryTemplate = BonusEntryTemplate();

  auto& footerGo = screen.AddChild("Footer");
  p.footerPanel = &Rect(footerGo, {0, -330}, {1000, 700});
  GameOverFooterUI::Parts f;
  f.uiElementGroup = &FadingPanel(footerGo);
  f.coinUi = coinCounter;
  engine::Text& coins = Label(footerGo, "Coins", {0, 230}, 96, {1, 0.86f, 0.3f, 1});
  f.coinText = &coins.gameObject().AddComponent<CounterText>();
  if (services && services->currencies) f.coin = services->currencies->Find("coin");
  CoinIcon(coins, f.coin);
  engine::Button& offer = ButtonBox(footerGo, "DoubleCoin", {0, 50}, {660, 160}, kGreen, nullptr);
  auto& content = offer.gameObject().AddChild("Content");
  Rect(content, {0, 0}, {660, 160});
  Localized(Label(content, "Text", {0, 0}, 60), "result_double_coin");
  auto& waiting = offer.gameObject().AddChild("Waiting");
  Rect(waiting, {0, 0}, {660, 160});
  Localized(Label(waiting, "Text", {0, 0}, 50), "result_ad_waiting");
  auto& adButton = offer.gameObject().AddComponent<RewardedAdButton>();
  adButton.SetParts(ads, &waiting, &content, &offer);
  f.doubleCoinButton = &adButton;
  f.doubleCoinAdsPlacement = &kDoubleCoin;
  f.doubleCoinRewardAdsPlacement = &kDoubleCoin;
  f.startButton = &ButtonBox(footerGo, "Home", {-180, -150}, {340, 140}, kGrey, "result_home");
  f.startButtonAfterDoubleCoin = &ButtonBox(footerGo, "HomeAfterDouble", {-180, -150}, {340, 140}, kBlue, "result_home");
  engine::Button& restart = ButtonBox(footerGo, "Restart", {180, -150}, {340, 140}, kBlue, "result_restart");
  auto& footer = footerGo.AddComponent<GameOverFooterUI>(f);
  // The footer announces its double-coin offer itself; its button carries no logger.
  footerGo.AddComponent<RewardedAdsViewEventLogger>();
  restart.onClick.AddListener([&footer] { footer.StartNewGame(); });
  p.footer = &footer;

  auto& ui = screen.AddComponent<NormalGameOverUI>(p);
  ui._adsManager = ads;
  ui._adsPlacement = &kResultInterstitial;
  return &ui;
}

NumberGameOverUI* ResultScreens::BuildNumber(engine::GameObject& canvas, AdsManager* ads) {
  auto& screen = canvas.AddChild("NumberResult");
  auto& screenRect = screen.AddComponent<engine::RectTransform>();
  screenRect.SetAnchors({0, 0}, {1, 1});
  screenRect.SetSizeDelta({0, 0});
  Backdrop(screen);
  NumberGameOverUI::Parts p;
  p.clearMessageGroup = &FadingPanel(screen);
  p.resultLabel = &Localized(Label(screen, "Result", {0, 520}, 120), NumberGameOverUI::kFailKey);

  auto& star = screen.AddChild("Star");
  Rect(star, {0, 180}, {380, 380});
  p.starTransform = &star.transform();
  auto& back = star.AddComponent<engine::Image>();
  back.SetColor({0.25f, 0.27f, 0.35f, 1});
  auto& fillGo = star.AddChild("Fill");
  auto& fillRect = fillGo.AddComponent<engine::RectTransform>();
  fillRect.SetAnchors({0, 0}, {1, 1});
  fillRect.SetSizeDelta({0, 0});
  auto& fill = fillGo.AddComponent<engine::Image>();
  fill.SetColor({1, 0.8f, 0.2f, 1});
  fill.SetFillMethod(engine::FillMethod::Vertical);
  fill.SetFillOrigin(engine::Image::Bottom);
  p.starFilled = &fill;
  p.percentText = &Label(screen, "Percent", {0, -90}, 96);

  auto& footerGo = screen.AddChild("Footer");
  Rect(footerGo, {0, -430}, {1000, 520});
  p.footerGroup = &FadingPanel(footerGo);
  auto& buttons = footerGo.AddChild("Buttons");
  Rect(buttons, {0, 0}, {1000, 520});
  engine::Text& coins = Label(buttons, "Coins", {0, 120}, 96, {1, 0.86f, 0.3f, 1});
  p.coinResultObject = &coins.gameObject();
  if (NormalGameServices* services = NormalGameServices::Current(); services && services->currencies)
    CoinIcon(coins, services->currencies->Find("coin"));
  p.coinAmountText = &coins;
  p.retryButton = &ButtonBox(buttons, "Retry", {0, 120}, {480, 150}, kBlue, "result_retry");
  p.retryObject = &p.retryButton->gameObject();
  p.dailyChallengeButton = &ButtonBox(buttons, "Home", {0, -80}, {480, 150}, kGrey, "result_home");

  auto& ui = screen.AddComponent<NumberGameOverUI>(p);
  ui._adsManager = ads;
  ui._adsPlacement = &kResultInterstitial;
  return &ui;
}

void ResultScreens::Build(GameSceneContext& context) {
  if (!context.hud || !context.playLoader) return;
  auto* hud = context.hud->GetComponent<NormalGameHud>();
  if (!hud) return;
  if (context.mode == GameMode::Normal || context.mode == GameMode::Timer) {
    NormalGameOverUI* ui = BuildNormal(*context.hud, ads_);
    hud->SetResultScreen(ui);
    auto bound = std::make_shared<bool>(false);
    context.playLoader->AddSetup([ui, bound, ads = ads_](GameEnvironment& env) {
      if (*bound || !env.Has<GameOverHandler>()) return;
      if (auto* h = dynamic_cast<NormalGameOverHandler*>(&env.Get<GameOverHandler>())) {
        h->SetRestartAds(ads, &kRestartInterstitial);
        ui->Initialize(*h);
        *bound = true;
      }
    });
  } else if (context.mode == GameMode::Number) {
    NumberGameOverUI* ui = BuildNumber(*context.hud, ads_);
    hud->SetResultScreen(ui);
    auto bound = std::make_shared<bool>(false);
    context.playLoader->AddSetup([ui, bound, ads = ads_](GameEnvironment& env) {
      if (*bound || !env.Has<GameOverHandler>()) return;
      if (auto* h = dynamic_cast<NumberGameOverHandler*>(&env.Get<GameOverHandler>())) {
        h->SetRestartAds(ads, &kRestartInterstitial);
        ui->Initialize(*h);
        *bound = true;
      }
    });
  }
}

}  // namespace zolt

/*
 * Builds the result screens under the HUD of the game scene and ties them to the handler that ends
 * a game. Build chooses the layout by mode: Normal and Timer share one, Number has its own. The
 * two builders create the objects, gather pointers to them in a Parts struct and add the screen
 * component last, since it copies that struct when it is constructed. The handler is only
 * reachable through a GameEnvironment, so the binding waits in a setup callback of the play
 * loader. Small helper components keep the alpha, the panel's size and the best score up to date
 * while the screen lives.
 */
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
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"

namespace zolt {

// Screens, buttons and handlers are given the addresses of these placements, so they need static
// storage to outlast them.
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
      // At a progress of 0.99 the subtree looks almost solid but still ignores touches. The same
      // test cuts its buttons off as soon as a fade-out drops below 1, so a closing screen takes
      // no second press.
      canvasGroup_.blocksRaycasts = p >= 1;
      canvasGroup_.interactable = p >= 1;
    });
  }
  // The callback holds this component, so the subscription ends with it.
  void OnDestroy() override { sub_ = {}; }

 private:
  UIElementGroup& group_;
  engine::CanvasGroup& canvasGroup_;
  engine::Subscription sub_;
};

engine::RectTransform& Rect(engine::GameObject& go, engine::Vec2 pos, engine::Vec2 size) {
  auto& rt = go.AddComponent<engine::RectTransform>();
  // With both anchors on the parent's centre, the position is an offset from that centre and the
  // size delta is the real size.
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return rt;
}

// A panel that fades in and out as one group.
UIElementGroup& FadingPanel(engine::GameObject& go) {
  auto& cg = go.AddComponent<engine::CanvasGroup>();
  auto& group = go.AddComponent<UIElementGroup>();
  // The fader keeps references to the other two components, so they have to exist first.
  go.AddComponent<GroupFader>(group, cg);
  return group;
}

engine::LocalizedText& Localized(engine::Text& text, const char* key) {
  auto& l = text.gameObject().AddComponent<engine::LocalizedText>();
  // A null key leaves the text to the caller, as for the best-score line, which is set with an
  // argument.
  if (key) l.Set(key);
  return l;
}

// The coin of the currency tables drawn where a label writes <sprite=0>.
void CoinIcon(engine::Text& text, const Korvi::Currency::CurrencyType* coin) {
  // The label asks for sprite number 0, so the coin has to be the first entry of the text's list.
  // Without a coin or its image nothing is added.
  if (coin && coin->currencyImage)
    text.spriteAsset().push_back({"coin", std::const_pointer_cast<engine::Sprite>(coin->currencyImage)});
}

// A bonus row of the report: the bonus's name with its points, on a chip.
engine::Prefab BonusEntryTemplate() {
  // The function runs for each row that is instantiated, so it captures nothing and builds the row
  // from constants alone.
  return engine::Prefab("BonusRow", [](engine::GameObject& go) {
    Rect(go, {0, 0}, {640, ResultScreens::kBonusRowHeight});
    style::RoundedFill(go, style::color::kRaised, style::radius::kSmall);
    engine::GameObject& textGo = style::Box(go, "Text", {0, 0}, {640 - 2 * style::kPadding, 64});
    style::LabelOn(textGo, style::Font::Body);
    auto& label = textGo.AddComponent<engine::LocalizedText>();
    // The entry works on the label, which is therefore added before it. The table pairs a bonus id
    // with the key of its name.
    go.AddComponent<ScoreBonusEntry>(label, std::vector<ScoreBonusEntry::IdLocalizePair>{{"skin", "result_bonus_skin"}});
  });
}

engine::Button& StyledButton(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                             style::ButtonKind kind, const char* key) {
  style::ButtonOptions opts;
  opts.kind = kind;
  opts.key = key;
  opts.font = style::Font::Body;
  return *style::MakeButton(parent, name, pos, size, opts).button;
}

// The screen's own dimmer over the greyed board: it takes the touches behind it.
void Backdrop(engine::GameObject& go) {
  auto& img = go.AddComponent<engine::Image>();
  img.SetColor(style::color::kBackdrop);
}

// The panel behind a result's texts: it spans from above one part to below
// another, and grows as they move apart (each bonus row pushes them apart).
class PanelSpan : public engine::Component {
 public:
  PanelSpan(engine::RectTransform& top, float above, engine::RectTransform& bottom, float below, float width)
      : top_(top), above_(above), bottom_(bottom), below_(below), width_(width) {}

 protected:
  // Fitted at once, so that the panel does not start at the height of 100 it was created with.
  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  // The two positions are compared directly, so both parts need the panel's parent and centre
  // anchors. With the parts at 380 and -330 and margins of 200 each, the panel spans 580 to -530:
  // height 1110, centre 25. One bonus row moves each part by 70, so the height becomes 1250 and
  // the centre stays.
  void Fit() {
    const float high = top_.anchoredPosition().y + above_, low = bottom_.anchoredPosition().y - below_;
    auto& rt = engine::RectTransform::Ensure(gameObject());
    rt.SetSizeDelta({width_, high - low});
    rt.SetAnchoredPosition({0, (high + low) / 2});
  }
  engine::RectTransform& top_;
  float above_;
  engine::RectTransform& bottom_;
  float below_;
  float width_;
};

engine::GameObject& ResultPanel(engine::GameObject& screen) {
  // The height is provisional: PanelSpan replaces it on the normal result, and BuildNumber sets
  // its own.
  engine::GameObject& panel = style::Box(screen, "Panel", {0, 0}, {ResultScreens::kPanelWidth, 100});
  style::RoundedFill(panel, style::color::kSurface, style::radius::kLarge);
  return panel;
}

}  // namespace

NormalGameOverUI* ResultScreens::BuildNormal(engine::GameObject& canvas, AdsManager* ads) {
  auto& screen = canvas.AddChild("NormalResult");
  auto& screenRect = screen.AddComponent<engine::RectTransform>();
  // Anchored to the corners with no extra size, the screen covers the whole canvas whatever its
  // dimensions.
  screenRect.SetAnchors({0, 0}, {1, 1});
  screenRect.SetSizeDelta({0, 0});
  Backdrop(screen);
  NormalGameOverUI::Parts p;
  p.screenGroup = &FadingPanel(screen);
  p.globalBestColor = style::color::kAccent;
  p.normalColor = style::color::kText;
  // The game screen's coin counter (built before the result, when the mode has one).
  IInGameCoinCounter* coinCounter = canvas.GetComponentInChildren<IInGameCoinCounter>(true);
  // Null when the mode has no counter; the screen then skips the sync.
  p.coinUi = coinCounter;
  // Created before the texts and buttons, so that as an earlier sibling it is drawn behind them.
  engine::GameObject& panel = ResultPanel(screen);

  const float inner = kPanelWidth - 2 * style::space::kL;
  auto& scorePanel = screen.AddChild("ScorePanel");
  p.scorePanel = &Rect(scorePanel, {0, 380}, {inner, 440});
  // A group of its own inside the screen's group, so the score can come in after the backdrop.
  p.scoreGroup = &FadingPanel(scorePanel);
  p.scoreLabel = &Localized(style::Label(scorePanel, "Label", {0, 150}, {inner, 90}, style::Font::Heading),
                            NormalGameOverUI::kScoreKey);
  engine::Text& number = style::Label(scorePanel, "Score", {0, 10}, {inner, 200}, style::Font::Display);
  p.scoreText = &number.gameObject().AddComponent<CounterText>();
  NormalGameServices* services = NormalGameServices::Current();
  // Without the services or the high scores the panel simply has no best line.
  if (services && services->highScores) {
    // The all-time best, already holding this game's score when it beat it. Its
    // digits are grouped as the counters above and below it group theirs.
    engine::Text& best = style::Label(scorePanel, "Best", {0, -150}, {inner, 64}, style::Font::Body, style::color::kMutedText);
    auto& bestText = Localized(best, nullptr);
    struct BestFollower : engine::Component {
      BestFollower(engine::LocalizedText& t, HighScoreManager& h) : text(t), scores(h) { Show(); }
      void LateUpdate() override {
        // Polled each frame, but the text is formatted and set again only when the number has
        // changed.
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
  // The first row sits at the centre of this object and each further one 70 lower, in the gap that
  // opens as the two panels move apart.
  Rect(rows, {0, 60}, {640, kBonusRowHeight});
  p.bonusReport = &rows;
  p.bonusEntryTemplate = BonusEntryTemplate();

  auto& footerGo = screen.AddChild("Footer");
  p.footerPanel = &Rect(footerGo, {0, -330}, {inner, 640});
  GameOverFooterUI::Parts f;
  // Fades apart from the score, because Play shows the footer only after the count has ended.
  f.uiElementGroup = &FadingPanel(footerGo);
  f.coinUi = coinCounter;
  // What the game earned: a caption over the coin and its count.
  Localized(style::Label(footerGo, "CoinsCaption", {0, 300}, {inner, 50}, style::Font::Caption, style::color::kMutedText),
            kCoinsCaptionKey);
  engine::Text& coins = style::Label(footerGo, "Coins", {0, 225}, {inner, 100}, style::Font::Title, style::color::kAccent);
  f.coinText = &coins.gameObject().AddComponent<CounterText>();
  // Stays null when the currency tables are absent or hold no such entry; CoinIcon accepts that.
  if (services && services->currencies) f.coin = services->currencies->Find("coin");
  CoinIcon(coins, f.coin);
  const engine::Vec2 offerSize{720, 130};
  // Has no caption key, as its two captions are built below as separate children.
  engine::Button& offer = StyledButton(footerGo, "DoubleCoin", {0, 70}, offerSize, style::ButtonKind::Accent, nullptr);
  const style::ButtonLook offerLook = style::LookOf(style::ButtonKind::Accent);
  const engine::Vec2 offerText{offerSize.x - 2 * style::kPadding, offerSize.y - 2 * style::kPadding};
  auto& content = offer.gameObject().AddChild("Content");
  Rect(content, {0, 0}, offerSize);
  Localized(style::Label(content, "Text", {0, 0}, offerText, style::Font::Body, offerLook.text), "result_double_coin");
  auto& waiting = offer.gameObject().AddChild("Waiting");
  Rect(waiting, {0, 0}, offerSize);
  Localized(style::Label(waiting, "Text", {0, 0}, offerText, style::Font::Body, offerLook.text), "result_ad_waiting");
  auto& adButton = offer.gameObject().AddComponent<RewardedAdButton>();
  // Both captions take the same place on the button. The ad button gets the two objects and the
  // button itself, so it has what it needs to change between them.
  adButton.SetParts(ads, &waiting, &content, &offer);
  f.doubleCoinButton = &adButton;
  f.doubleCoinAdsPlacement = &kDoubleCoin;
  f.doubleCoinRewardAdsPlacement = &kDoubleCoin;
  // The two lower buttons and the gap between them are together as wide as the offer above. With a
  // gap of 40 each is 340 wide, their centres lie at -190 and 190, and the outer edges at -360 and
  // 360.
  const engine::Vec2 pairSize{(offerSize.x - style::space::kL) / 2, 120};
  const float pairX = (pairSize.x + style::space::kL) / 2;
  // The two Home buttons share place, size and caption, so changing from one to the other does not
  // move anything.
  f.startButton = &StyledButton(footerGo, "Home", {-pairX, -110}, pairSize, style::ButtonKind::Secondary, "result_home");
  f.startButtonAfterDoubleCoin =
      &StyledButton(footerGo, "HomeAfterDouble", {-pairX, -110}, pairSize, style::ButtonKind::Secondary, "result_home");
  engine::Button& restart =
      StyledButton(footerGo, "Restart", {pairX, -110}, pairSize, style::ButtonKind::Primary, "result_restart");
  // The footer copies the parts here, so a field of f that is set later would not reach it.
  auto& footer = footerGo.AddComponent<GameOverFooterUI>(f);
  // The footer announces its double-coin offer itself; its button carries no logger.
  footerGo.AddComponent<RewardedAdsViewEventLogger>();
  // The button is a descendant of the footer's object, so the captured reference stays good as
  // long as the button can be pressed.
  restart.onClick.AddListener([&footer] { footer.StartNewGame(); });
  p.footer = &footer;
  // From above the score's label to below the footer's buttons.
  panel.AddComponent<PanelSpan>(*p.scorePanel, 150 + 45 + style::space::kL, *p.footerPanel,
                                110 + pairSize.y / 2 + style::space::kL, kPanelWidth);

  // Added once p is complete, for the same reason as the footer.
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
  p.coinUi = canvas.GetComponentInChildren<IInGameCoinCounter>(true);
  engine::GameObject& panel = ResultPanel(screen);
  auto& panelRect = engine::RectTransform::Ensure(panel);
  // A fixed height is enough, since this result has no rows that push its parts apart.
  panelRect.SetSizeDelta({kPanelWidth, 1260});
  panelRect.SetAnchoredPosition({0, 0});
  const float inner = kPanelWidth - 2 * style::space::kL;
  // The key is only a first text; Play sets clear or fail each time.
  p.resultLabel = &Localized(style::Label(screen, "Result", {0, 500}, {inner, 120}, style::Font::Title, style::color::kAccent),
                             NumberGameOverUI::kFailKey);

  // The target's star: a dim star that fills from the bottom with the share reached.
  auto& star = screen.AddChild("Star");
  Rect(star, {0, 180}, {380, 380});
  p.starTransform = &star.transform();
  auto& back = star.AddComponent<engine::Image>();
  back.SetSprite(style::Icons::Get(style::icon::kStar));
  back.SetColor(style::color::kRaised);
  // The star is decoration and should not catch touches.
  back.SetRaycastTarget(false);
  // A child of the star, so the fill turns and scales with it when the star's transform is
  // tweened.
  auto& fillGo = star.AddChild("Fill");
  auto& fillRect = fillGo.AddComponent<engine::RectTransform>();
  fillRect.SetAnchors({0, 0}, {1, 1});
  fillRect.SetSizeDelta({0, 0});
  auto& fill = fillGo.AddComponent<engine::Image>();
  fill.SetSprite(style::Icons::Get(style::icon::kStar));
  fill.SetColor(style::color::kAccent);
  fill.SetRaycastTarget(false);
  fill.SetFillMethod(engine::FillMethod::Vertical);
  fill.SetFillOrigin(engine::Image::Bottom);
  p.starFilled = &fill;
  p.percentText = &style::Label(screen, "Percent", {0, -90}, {inner, 120}, style::Font::Title);

  auto& footerGo = screen.AddChild("Footer");
  Rect(footerGo, {0, -430}, {inner, 420});
  p.footerGroup = &FadingPanel(footerGo);
  // Parent of the coins and both buttons; Play rebuilds its layout after switching the retry
  // button and the coins.
  auto& buttons = footerGo.AddChild("Buttons");
  Rect(buttons, {0, 0}, {inner, 420});
  const engine::Vec2 buttonSize{480, 130};
  // Takes the same place as the retry button below, which works because Play activates just one of
  // the two.
  engine::Text& coins = style::Label(buttons, "Coins", {0, 100}, {inner, buttonSize.y}, style::Font::Title, style::color::kAccent);
  p.coinResultObject = &coins.gameObject();
  if (NormalGameServices* services = NormalGameServices::Current(); services && services->currencies)
    CoinIcon(coins, services->currencies->Find("coin"));
  p.coinAmountText = &coins;
  p.retryButton = &StyledButton(buttons, "Retry", {0, 100}, buttonSize, style::ButtonKind::Primary, "result_retry");
  p.retryObject = &p.retryButton->gameObject();
  p.dailyChallengeButton =
      &StyledButton(buttons, "Home", {0, -80}, buttonSize, style::ButtonKind::Secondary, "result_home");

  auto& ui = screen.AddComponent<NumberGameOverUI>(p);
  ui._adsManager = ads;
  ui._adsPlacement = &kResultInterstitial;
  return &ui;
}

void ResultScreens::Build(GameSceneContext& context) {
  if (!context.hud || !context.playLoader) return;
  auto* hud = context.hud->GetComponent<NormalGameHud>();
  // Without this component nobody could be told which result screen to play, so none is built.
  if (!hud) return;
  if (context.mode == GameMode::Normal || context.mode == GameMode::Timer) {
    NormalGameOverUI* ui = BuildNormal(*context.hud, ads_);
    hud->SetResultScreen(ui);
    // Shared, so that the flag outlives this call and copies of the callback see the same value. A
    // second Initialize would add the home button's listener again and lose the id of the first.
    auto bound = std::make_shared<bool>(false);
    // Takes ads as a value instead of this, so the callback does not depend on the ResultScreens
    // object.
    context.playLoader->AddSetup([ui, bound, ads = ads_](GameEnvironment& env) {
      // An environment without a handler leaves the flag unset, and a later one can still bind.
      if (*bound || !env.Has<GameOverHandler>()) return;
      // A handler of another type gives null here and the screen stays unbound.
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
    // Same single binding as above, but it waits for the handler type that has the current and
    // target score.
    context.playLoader->AddSetup([ui, bound, ads = ads_](GameEnvironment& env) {
      if (*bound || !env.Has<GameOverHandler>()) return;
      if (auto* h = dynamic_cast<NumberGameOverHandler*>(&env.Get<GameOverHandler>())) {
        // Restarting has its own placement, apart from the one the result screen uses before it
        // plays.
        h->SetRestartAds(ads, &kRestartInterstitial);
        ui->Initialize(*h);
        *bound = true;
      }
    });
  }
}

}  // namespace zolt
